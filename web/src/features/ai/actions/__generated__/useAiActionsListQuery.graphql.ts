/**
 * @generated SignedSource<<d8f62e5addf8b582c2a45f86b2c0f936>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useAiActionsListQuery$variables = {
  after?: string | null | undefined;
  first?: number | null | undefined;
  status?: string | null | undefined;
  targetId?: string | null | undefined;
  targetKind?: string | null | undefined;
  tarvelId?: string | null | undefined;
};
export type useAiActionsListQuery$data = {
  readonly aiActions: {
    readonly nodes: ReadonlyArray<{
      readonly actionType: string;
      readonly body: string | null | undefined;
      readonly createdAt: string;
      readonly expiresAt: string | null | undefined;
      readonly id: string;
      readonly resultResource: {
        readonly id: string;
        readonly kind: string;
        readonly title: string | null | undefined;
        readonly webPath: string | null | undefined;
      } | null | undefined;
      readonly revision: number;
      readonly sourceToolMessageId: string | null | undefined;
      readonly sourceTurnId: string | null | undefined;
      readonly status: string;
      readonly targetId: string;
      readonly targetKind: string;
      readonly tarvelId: string;
      readonly title: string;
      readonly updatedAt: string;
      readonly workstreamId: string | null | undefined;
    }>;
    readonly pageInfo: {
      readonly endCursor: string | null | undefined;
      readonly hasNextPage: boolean;
    };
    readonly totalCount: number;
  };
};
export type useAiActionsListQuery = {
  response: useAiActionsListQuery$data;
  variables: useAiActionsListQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "after"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "status"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "targetId"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "targetKind"
},
v5 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v8 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "after",
        "variableName": "after"
      },
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      },
      {
        "kind": "Variable",
        "name": "status",
        "variableName": "status"
      },
      {
        "kind": "Variable",
        "name": "targetId",
        "variableName": "targetId"
      },
      {
        "kind": "Variable",
        "name": "targetKind",
        "variableName": "targetKind"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "AiActionConnection",
    "kind": "LinkedField",
    "name": "aiActions",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "AppPublicationReviewAction",
        "kind": "LinkedField",
        "name": "nodes",
        "plural": true,
        "selections": [
          (v6/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "actionType",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "status",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "revision",
            "storageKey": null
          },
          (v7/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "body",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "targetKind",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "targetId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "workstreamId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sourceTurnId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sourceToolMessageId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "createdAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "updatedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "expiresAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "AiActionResultResource",
            "kind": "LinkedField",
            "name": "resultResource",
            "plural": false,
            "selections": [
              (v6/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "kind",
                "storageKey": null
              },
              (v7/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "webPath",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AiActionPageInfo",
        "kind": "LinkedField",
        "name": "pageInfo",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "endCursor",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "hasNextPage",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "totalCount",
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
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v4/*:: as any*/),
      (v5/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useAiActionsListQuery",
    "selections": (v8/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v4/*:: as any*/),
      (v3/*:: as any*/),
      (v5/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useAiActionsListQuery",
    "selections": (v8/*:: as any*/)
  },
  "params": {
    "cacheID": "44072466ee50894248dcd464c5570f73",
    "id": null,
    "metadata": {},
    "name": "useAiActionsListQuery",
    "operationKind": "query",
    "text": "query useAiActionsListQuery(\n  $status: String\n  $targetKind: String\n  $targetId: ID\n  $tarvelId: ID\n  $first: Int\n  $after: String\n) {\n  aiActions(status: $status, targetKind: $targetKind, targetId: $targetId, tarvelId: $tarvelId, first: $first, after: $after) {\n    nodes {\n      id\n      actionType\n      status\n      revision\n      title\n      body\n      targetKind\n      targetId\n      tarvelId\n      workstreamId\n      sourceTurnId\n      sourceToolMessageId\n      createdAt\n      updatedAt\n      expiresAt\n      resultResource {\n        id\n        kind\n        title\n        webPath\n      }\n    }\n    pageInfo {\n      endCursor\n      hasNextPage\n    }\n    totalCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "3e704e88212726a9ee944ef4eb09ce45";

export default node;
