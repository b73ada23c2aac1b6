/**
 * @generated SignedSource<<f17a77ce1e9eea18e21b0e688f4623bf>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsDecideJoinRequestMutation$variables = {
  approve: boolean;
  requestId: string;
};
export type membersOperationsDecideJoinRequestMutation$data = {
  readonly decideJoinRequest: boolean | null | undefined;
};
export type membersOperationsDecideJoinRequestMutation = {
  response: membersOperationsDecideJoinRequestMutation$data;
  variables: membersOperationsDecideJoinRequestMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "approve"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "requestId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "approve",
        "variableName": "approve"
      },
      {
        "kind": "Variable",
        "name": "requestId",
        "variableName": "requestId"
      }
    ],
    "kind": "ScalarField",
    "name": "decideJoinRequest",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "membersOperationsDecideJoinRequestMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "membersOperationsDecideJoinRequestMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "09dea7f2ddffa135bc6922811b3c6392",
    "id": null,
    "metadata": {},
    "name": "membersOperationsDecideJoinRequestMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsDecideJoinRequestMutation(\n  $requestId: ID!\n  $approve: Boolean!\n) {\n  decideJoinRequest(requestId: $requestId, approve: $approve)\n}\n"
  }
};
})();

(node as any).hash = "af92c11e223905b6bf422b58639c0d38";

export default node;
