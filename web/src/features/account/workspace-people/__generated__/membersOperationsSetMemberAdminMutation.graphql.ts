/**
 * @generated SignedSource<<45266124544891d671e5fe45279a3fe7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsSetMemberAdminMutation$variables = {
  admin: boolean;
  userId: string;
};
export type membersOperationsSetMemberAdminMutation$data = {
  readonly setWorkspaceMemberAdmin: {
    readonly id: string;
    readonly isAdmin: boolean;
  } | null | undefined;
};
export type membersOperationsSetMemberAdminMutation = {
  response: membersOperationsSetMemberAdminMutation$data;
  variables: membersOperationsSetMemberAdminMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "admin"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "userId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "admin",
        "variableName": "admin"
      },
      {
        "kind": "Variable",
        "name": "userId",
        "variableName": "userId"
      }
    ],
    "concreteType": "WorkspaceMember",
    "kind": "LinkedField",
    "name": "setWorkspaceMemberAdmin",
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
        "name": "isAdmin",
        "storageKey": null
      }
    ],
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
    "name": "membersOperationsSetMemberAdminMutation",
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
    "name": "membersOperationsSetMemberAdminMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "2ed73b984242f8d6dd605b0c55b003ff",
    "id": null,
    "metadata": {},
    "name": "membersOperationsSetMemberAdminMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsSetMemberAdminMutation(\n  $userId: ID!\n  $admin: Boolean!\n) {\n  setWorkspaceMemberAdmin(userId: $userId, admin: $admin) {\n    id\n    isAdmin\n  }\n}\n"
  }
};
})();

(node as any).hash = "67c1ab5475013e8f53f991a07dd9461b";

export default node;
