/**
 * @generated SignedSource<<4995c53edc279336d82e3a618a1a1838>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type PromotePersonalAccountInput = {
  allowedMethods: ReadonlyArray<string>;
  businessName: string;
  createOpenLink: boolean;
  inviteeEmails: ReadonlyArray<string>;
  originatingShareIntentId?: string | null | undefined;
  selectedTarvelIds: ReadonlyArray<string>;
  workspace: string;
};
export type teamSetupPromoteDesktopMutation$variables = {
  input: PromotePersonalAccountInput;
};
export type teamSetupPromoteDesktopMutation$data = {
  readonly promotePersonalAccount: {
    readonly token: string | null | undefined;
    readonly workspace: string | null | undefined;
  };
};
export type teamSetupPromoteDesktopMutation = {
  response: teamSetupPromoteDesktopMutation$data;
  variables: teamSetupPromoteDesktopMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "PromotePersonalAccountPayload",
    "kind": "LinkedField",
    "name": "promotePersonalAccount",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "token",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "workspace",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "teamSetupPromoteDesktopMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "teamSetupPromoteDesktopMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "3701b4d41b6e698aab9fe9177facba86",
    "id": null,
    "metadata": {},
    "name": "teamSetupPromoteDesktopMutation",
    "operationKind": "mutation",
    "text": "mutation teamSetupPromoteDesktopMutation(\n  $input: PromotePersonalAccountInput!\n) {\n  promotePersonalAccount(input: $input) {\n    token\n    workspace\n  }\n}\n"
  }
};
})();

(node as any).hash = "5bbc1f2d7c6b6fc765befde62874132e";

export default node;
