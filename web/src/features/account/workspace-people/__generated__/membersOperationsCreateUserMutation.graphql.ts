/**
 * @generated SignedSource<<8153176fe47dfc6cf557d782849ae2f4>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateWorkspaceUserInput = {
  accountId: string;
  email: string;
  firstName: string;
  isAdmin: boolean;
  lastName: string;
  password?: string | null | undefined;
  sendInvite: boolean;
};
export type membersOperationsCreateUserMutation$variables = {
  input: CreateWorkspaceUserInput;
};
export type membersOperationsCreateUserMutation$data = {
  readonly createWorkspaceUser: {
    readonly id: string;
  } | null | undefined;
};
export type membersOperationsCreateUserMutation = {
  response: membersOperationsCreateUserMutation$data;
  variables: membersOperationsCreateUserMutation$variables;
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
    "concreteType": "WorkspaceMember",
    "kind": "LinkedField",
    "name": "createWorkspaceUser",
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
    "name": "membersOperationsCreateUserMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsCreateUserMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "39a8d6634c96b1f22999e47b70f6f791",
    "id": null,
    "metadata": {},
    "name": "membersOperationsCreateUserMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsCreateUserMutation(\n  $input: CreateWorkspaceUserInput!\n) {\n  createWorkspaceUser(input: $input) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "7f9a1e77cf73b9f7ef2734fc868ae519";

export default node;
