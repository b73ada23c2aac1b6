/**
 * @generated SignedSource<<f311e28823bf2c1b782d823024409a4d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsLinkGitHubMutation$variables = {
  login: string;
  userId: string;
};
export type membersOperationsLinkGitHubMutation$data = {
  readonly linkWorkspaceMemberGitHub: {
    readonly githubLogin: string | null | undefined;
    readonly id: string;
  } | null | undefined;
};
export type membersOperationsLinkGitHubMutation = {
  response: membersOperationsLinkGitHubMutation$data;
  variables: membersOperationsLinkGitHubMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "login"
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
        "name": "login",
        "variableName": "login"
      },
      {
        "kind": "Variable",
        "name": "userId",
        "variableName": "userId"
      }
    ],
    "concreteType": "WorkspaceMember",
    "kind": "LinkedField",
    "name": "linkWorkspaceMemberGitHub",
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
        "name": "githubLogin",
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
    "name": "membersOperationsLinkGitHubMutation",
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
    "name": "membersOperationsLinkGitHubMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "4766b5201c244edabb2144b4dc0b6bcd",
    "id": null,
    "metadata": {},
    "name": "membersOperationsLinkGitHubMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsLinkGitHubMutation(\n  $userId: ID!\n  $login: String!\n) {\n  linkWorkspaceMemberGitHub(userId: $userId, login: $login) {\n    id\n    githubLogin\n  }\n}\n"
  }
};
})();

(node as any).hash = "4d27b1b7c580e204ef8ecdc5f819e2d3";

export default node;
