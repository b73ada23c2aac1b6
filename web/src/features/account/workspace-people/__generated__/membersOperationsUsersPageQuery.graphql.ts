/**
 * @generated SignedSource<<07843cc3ff7316fdb4cb3c26da1e0c64>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsUsersPageQuery$variables = {
  accountId: string;
  after?: string | null | undefined;
  first: number;
};
export type membersOperationsUsersPageQuery$data = {
  readonly workspaceMembersPage: {
    readonly endCursor: string | null | undefined;
    readonly hasNextPage: boolean;
    readonly nodes: ReadonlyArray<{
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly email: string | null | undefined;
      readonly githubLogin: string | null | undefined;
      readonly id: string;
      readonly isActive: boolean;
      readonly isAdmin: boolean;
      readonly slackUser: {
        readonly id: string;
        readonly name: string | null | undefined;
      } | null | undefined;
    }>;
  };
};
export type membersOperationsUsersPageQuery = {
  response: membersOperationsUsersPageQuery$data;
  variables: membersOperationsUsersPageQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "accountId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "after"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      },
      {
        "kind": "Variable",
        "name": "after",
        "variableName": "after"
      },
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      }
    ],
    "concreteType": "WorkspaceMembersPage",
    "kind": "LinkedField",
    "name": "workspaceMembersPage",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkspaceMember",
        "kind": "LinkedField",
        "name": "nodes",
        "plural": true,
        "selections": [
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "displayName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "email",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "avatarUrl",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "isActive",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "isAdmin",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "WorkspaceMemberSlackUser",
            "kind": "LinkedField",
            "name": "slackUser",
            "plural": false,
            "selections": [
              (v3/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "name",
                "storageKey": null
              }
            ],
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "hasNextPage",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "endCursor",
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
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "membersOperationsUsersPageQuery",
    "selections": (v4/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "membersOperationsUsersPageQuery",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "af461f7ea40fd94f77f60a5325583170",
    "id": null,
    "metadata": {},
    "name": "membersOperationsUsersPageQuery",
    "operationKind": "query",
    "text": "query membersOperationsUsersPageQuery(\n  $accountId: ID!\n  $first: Int!\n  $after: String\n) {\n  workspaceMembersPage(accountId: $accountId, first: $first, after: $after) {\n    nodes {\n      id\n      displayName\n      email\n      avatarUrl\n      isActive\n      isAdmin\n      slackUser {\n        id\n        name\n      }\n      githubLogin\n    }\n    hasNextPage\n    endCursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "47656fbd006574c469cdb69a0a2526b3";

export default node;
