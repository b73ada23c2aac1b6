/**
 * @generated SignedSource<<2d46e73f9af8bfe6ac3a83d37085e72b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type teamSetupRequestJoinDesktopMutation$variables = {
  accountId: string;
};
export type teamSetupRequestJoinDesktopMutation$data = {
  readonly requestTeamSetupJoin: {
    readonly id: string | null | undefined;
  } | null | undefined;
};
export type teamSetupRequestJoinDesktopMutation = {
  response: teamSetupRequestJoinDesktopMutation$data;
  variables: teamSetupRequestJoinDesktopMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      }
    ],
    "concreteType": "TeamSetupJoinRequest",
    "kind": "LinkedField",
    "name": "requestTeamSetupJoin",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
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
    "name": "teamSetupRequestJoinDesktopMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "teamSetupRequestJoinDesktopMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "1d9fbe09969e6947b5326b1b56b42e3f",
    "id": null,
    "metadata": {},
    "name": "teamSetupRequestJoinDesktopMutation",
    "operationKind": "mutation",
    "text": "mutation teamSetupRequestJoinDesktopMutation(\n  $accountId: ID!\n) {\n  requestTeamSetupJoin(accountId: $accountId) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "324f89a5cb72b0de770a570b91389385";

export default node;
