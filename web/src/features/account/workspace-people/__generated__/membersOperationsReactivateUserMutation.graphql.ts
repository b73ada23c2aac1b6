/**
 * @generated SignedSource<<6f93d972125383478c80da7bc715cf98>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsReactivateUserMutation$variables = {
  userId: string;
};
export type membersOperationsReactivateUserMutation$data = {
  readonly reactivateWorkspaceMember: {
    readonly id: string;
    readonly isActive: boolean;
  } | null | undefined;
};
export type membersOperationsReactivateUserMutation = {
  response: membersOperationsReactivateUserMutation$data;
  variables: membersOperationsReactivateUserMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "userId"
  }
],
v1 = [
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
    "name": "reactivateWorkspaceMember",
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
        "name": "isActive",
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
    "name": "membersOperationsReactivateUserMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsReactivateUserMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5d0c1d70687011c1048fa97e19ab62a3",
    "id": null,
    "metadata": {},
    "name": "membersOperationsReactivateUserMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsReactivateUserMutation(\n  $userId: ID!\n) {\n  reactivateWorkspaceMember(userId: $userId) {\n    id\n    isActive\n  }\n}\n"
  }
};
})();

(node as any).hash = "be52c0e0fb2769623123e1fe77233ff6";

export default node;
