/**
 * @generated SignedSource<<3ce6b66fe0d5dcff79ab29d74349bf52>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsUnlinkGitHubMutation$variables = {
  userId: string;
};
export type membersOperationsUnlinkGitHubMutation$data = {
  readonly unlinkWorkspaceMemberGitHub: {
    readonly githubLogin: string | null | undefined;
    readonly id: string;
  } | null | undefined;
};
export type membersOperationsUnlinkGitHubMutation = {
  response: membersOperationsUnlinkGitHubMutation$data;
  variables: membersOperationsUnlinkGitHubMutation$variables;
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
    "name": "unlinkWorkspaceMemberGitHub",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "membersOperationsUnlinkGitHubMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsUnlinkGitHubMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "3ddcca35ab37964f7eda1342b87be8fa",
    "id": null,
    "metadata": {},
    "name": "membersOperationsUnlinkGitHubMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsUnlinkGitHubMutation(\n  $userId: ID!\n) {\n  unlinkWorkspaceMemberGitHub(userId: $userId) {\n    id\n    githubLogin\n  }\n}\n"
  }
};
})();

(node as any).hash = "25508f149e70424987fbd7510ebc7e01";

export default node;
