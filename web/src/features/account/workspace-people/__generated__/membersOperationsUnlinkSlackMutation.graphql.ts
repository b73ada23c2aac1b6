/**
 * @generated SignedSource<<16ec4f7d98137ee1f7787a5395e6c5c2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsUnlinkSlackMutation$variables = {
  userId: string;
};
export type membersOperationsUnlinkSlackMutation$data = {
  readonly unlinkWorkspaceMemberSlackUser: {
    readonly id: string;
    readonly slackUser: {
      readonly id: string;
      readonly name: string | null | undefined;
    } | null | undefined;
  } | null | undefined;
};
export type membersOperationsUnlinkSlackMutation = {
  response: membersOperationsUnlinkSlackMutation$data;
  variables: membersOperationsUnlinkSlackMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "userId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "userId",
        "variableName": "userId"
      }
    ],
    "concreteType": "WorkspaceMember",
    "kind": "LinkedField",
    "name": "unlinkWorkspaceMemberSlackUser",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkspaceMemberSlackUser",
        "kind": "LinkedField",
        "name": "slackUser",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "name",
            "storageKey": null
          }
        ],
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
    "name": "membersOperationsUnlinkSlackMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsUnlinkSlackMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "ce448a3a26596ae8e13856ae5d2eaa50",
    "id": null,
    "metadata": {},
    "name": "membersOperationsUnlinkSlackMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsUnlinkSlackMutation(\n  $userId: ID!\n) {\n  unlinkWorkspaceMemberSlackUser(userId: $userId) {\n    id\n    slackUser {\n      id\n      name\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "a52d95cb094f6185848b89f574c34b97";

export default node;
