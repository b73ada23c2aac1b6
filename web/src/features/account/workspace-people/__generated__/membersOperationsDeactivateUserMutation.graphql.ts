/**
 * @generated SignedSource<<6de4bcc1bb4fe4b994664f77c8d6938b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsDeactivateUserMutation$variables = {
  userId: string;
};
export type membersOperationsDeactivateUserMutation$data = {
  readonly deactivateWorkspaceMember: {
    readonly id: string;
    readonly isActive: boolean;
  } | null | undefined;
};
export type membersOperationsDeactivateUserMutation = {
  response: membersOperationsDeactivateUserMutation$data;
  variables: membersOperationsDeactivateUserMutation$variables;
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
    "name": "deactivateWorkspaceMember",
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
    "name": "membersOperationsDeactivateUserMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsDeactivateUserMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "496cabe754706c32c95f4030e35bf45a",
    "id": null,
    "metadata": {},
    "name": "membersOperationsDeactivateUserMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsDeactivateUserMutation(\n  $userId: ID!\n) {\n  deactivateWorkspaceMember(userId: $userId) {\n    id\n    isActive\n  }\n}\n"
  }
};
})();

(node as any).hash = "5c4560fb38b66beb98ee1f5bf57b5b16";

export default node;
