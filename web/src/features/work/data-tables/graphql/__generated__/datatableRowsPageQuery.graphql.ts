/**
 * @generated SignedSource<<910e53b7032718748eb64f27c06e8a9a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type datatableRowsPageQuery$variables = {
  after?: string | null | undefined;
  datatableId: string;
  first: number;
};
export type datatableRowsPageQuery$data = {
  readonly datatableRowsConnection: {
    readonly pageInfo: {
      readonly endCursor: string | null | undefined;
      readonly hasNextPage: boolean;
    };
    readonly rows: ReadonlyArray<{
      readonly createdAt: string | null | undefined;
      readonly data: unknown | null | undefined;
      readonly id: string;
      readonly updatedAt: string | null | undefined;
    }>;
    readonly totalCount: number | null | undefined;
  };
};
export type datatableRowsPageQuery = {
  response: datatableRowsPageQuery$data;
  variables: datatableRowsPageQuery$variables;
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
  "name": "datatableId"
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
        "name": "after",
        "variableName": "after"
      },
      {
        "kind": "Variable",
        "name": "datatableId",
        "variableName": "datatableId"
      },
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      }
    ],
    "concreteType": "DatatableRowsConnection",
    "kind": "LinkedField",
    "name": "datatableRowsConnection",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "DatatableRow",
        "kind": "LinkedField",
        "name": "rows",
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
            "name": "data",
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
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "DatatableRowsPageInfo",
        "kind": "LinkedField",
        "name": "pageInfo",
        "plural": false,
        "selections": [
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
    "name": "datatableRowsPageQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "datatableRowsPageQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "a188495b9dc392f571c6ccd69bfd9e9d",
    "id": null,
    "metadata": {},
    "name": "datatableRowsPageQuery",
    "operationKind": "query",
    "text": "query datatableRowsPageQuery(\n  $datatableId: ID!\n  $first: Int!\n  $after: String\n) {\n  datatableRowsConnection(datatableId: $datatableId, first: $first, after: $after) {\n    rows {\n      id\n      data\n      createdAt\n      updatedAt\n    }\n    totalCount\n    pageInfo {\n      hasNextPage\n      endCursor\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "7ae164408833e73f7631bb99f6829794";

export default node;
