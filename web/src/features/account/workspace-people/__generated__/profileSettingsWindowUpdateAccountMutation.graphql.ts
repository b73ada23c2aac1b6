/**
 * @generated SignedSource<<f89d54d8230375c0eb2aa3fb7e124dcf>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateAccountInput = {
  businessName?: string | null | undefined;
  timezone?: string | null | undefined;
};
export type profileSettingsWindowUpdateAccountMutation$variables = {
  input: UpdateAccountInput;
};
export type profileSettingsWindowUpdateAccountMutation$data = {
  readonly updateAccount: {
    readonly businessName: string | null | undefined;
    readonly id: string;
    readonly timezone: string | null | undefined;
  } | null | undefined;
};
export type profileSettingsWindowUpdateAccountMutation = {
  response: profileSettingsWindowUpdateAccountMutation$data;
  variables: profileSettingsWindowUpdateAccountMutation$variables;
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
    "concreteType": "Account",
    "kind": "LinkedField",
    "name": "updateAccount",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "businessName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "timezone",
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
    "name": "profileSettingsWindowUpdateAccountMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "profileSettingsWindowUpdateAccountMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "dae01931645293eb47f59573b0f7838e",
    "id": null,
    "metadata": {},
    "name": "profileSettingsWindowUpdateAccountMutation",
    "operationKind": "mutation",
    "text": "mutation profileSettingsWindowUpdateAccountMutation(\n  $input: UpdateAccountInput!\n) {\n  updateAccount(input: $input) {\n    id\n    businessName\n    timezone\n  }\n}\n"
  }
};
})();

(node as any).hash = "c2229d4b1be3ff87bfad70169bc99584";

export default node;
