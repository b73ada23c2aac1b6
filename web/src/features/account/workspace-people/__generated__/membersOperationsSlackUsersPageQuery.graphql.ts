/**
 * @generated SignedSource<<a7b1325f6fc8d24df6a307e9a1d128a5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsSlackUsersPageQuery$variables = {
  accountId: string;
  after?: string | null | undefined;
  first: number;
};
export type membersOperationsSlackUsersPageQuery$data = {
  readonly workspaceSlackUsersPage: {
    readonly endCursor: string | null | undefined;
    readonly hasNextPage: boolean;
    readonly nodes: ReadonlyArray<{
      readonly id: string;
      readonly slackEmail: string | null | undefined;
      readonly slackName: string | null | undefined;
      readonly slackType: string | null | undefined;
    }>;
  };
};
export type membersOperationsSlackUsersPageQuery = {
  response: membersOperationsSlackUsersPageQuery$data;
  variables: membersOperationsSlackUsersPageQuery$variables;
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
    "concreteType": "WorkspaceSlackUsersPage",
    "kind": "LinkedField",
    "name": "workspaceSlackUsersPage",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "SlackUser",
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
            "name": "slackName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "slackEmail",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "slackType",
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
    "name": "membersOperationsSlackUsersPageQuery",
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
    "name": "membersOperationsSlackUsersPageQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "b65aa90eb4e3de0b53ed62de82546c9d",
    "id": null,
    "metadata": {},
    "name": "membersOperationsSlackUsersPageQuery",
    "operationKind": "query",
    "text": "query membersOperationsSlackUsersPageQuery(\n  $accountId: ID!\n  $first: Int!\n  $after: String\n) {\n  workspaceSlackUsersPage(accountId: $accountId, first: $first, after: $after) {\n    nodes {\n      id\n      slackName\n      slackEmail\n      slackType\n    }\n    hasNextPage\n    endCursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "2760824310f30912abdbe8da88b27a5f";

export default node;
