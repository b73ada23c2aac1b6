/**
 * @generated SignedSource<<c26fdf1ffdbfbe9e222f2f3e0cf32533>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsEmailUsersPageQuery$variables = {
  accountId: string;
  after?: string | null | undefined;
  first: number;
};
export type membersOperationsEmailUsersPageQuery$data = {
  readonly workspaceEmailContactsPage: {
    readonly endCursor: string | null | undefined;
    readonly hasNextPage: boolean;
    readonly nodes: ReadonlyArray<{
      readonly email: string | null | undefined;
      readonly id: string;
      readonly name: string | null | undefined;
    }>;
  };
};
export type membersOperationsEmailUsersPageQuery = {
  response: membersOperationsEmailUsersPageQuery$data;
  variables: membersOperationsEmailUsersPageQuery$variables;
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
v3 = [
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
    "concreteType": "WorkspaceEmailContactsPage",
    "kind": "LinkedField",
    "name": "workspaceEmailContactsPage",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "EmailUser",
        "kind": "LinkedField",
        "name": "nodes",
        "plural": true,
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
            "name": "name",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "email",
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
    "name": "membersOperationsEmailUsersPageQuery",
    "selections": (v3/*:: as any*/),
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
    "name": "membersOperationsEmailUsersPageQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "d0b204ad508a15042f43754be7587b26",
    "id": null,
    "metadata": {},
    "name": "membersOperationsEmailUsersPageQuery",
    "operationKind": "query",
    "text": "query membersOperationsEmailUsersPageQuery(\n  $accountId: ID!\n  $first: Int!\n  $after: String\n) {\n  workspaceEmailContactsPage(accountId: $accountId, first: $first, after: $after) {\n    nodes {\n      id\n      name\n      email\n    }\n    hasNextPage\n    endCursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "353b6779d4556e7d17f96e191103bd0a";

export default node;
