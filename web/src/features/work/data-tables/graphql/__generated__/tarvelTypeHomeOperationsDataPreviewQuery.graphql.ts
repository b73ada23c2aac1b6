/**
 * @generated SignedSource<<c227cb28dbf53ac0a9575809a9e46f4d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsDataPreviewQuery$variables = {
  after?: string | null | undefined;
  first: number;
  query?: string | null | undefined;
  tarvelId: string;
};
export type tarvelTypeHomeOperationsDataPreviewQuery$data = {
  readonly tarvelDataTables: {
    readonly endCursor: string | null | undefined;
    readonly hasMore: boolean;
    readonly tables: ReadonlyArray<{
      readonly columnCount: number | null | undefined;
      readonly columns: ReadonlyArray<{
        readonly columnIndex: number;
        readonly columnType: string;
        readonly config: unknown | null | undefined;
        readonly description: string | null | undefined;
        readonly fieldKey: string | null | undefined;
        readonly id: string;
        readonly name: string;
        readonly required: boolean | null | undefined;
      }> | null | undefined;
      readonly description: string | null | undefined;
      readonly id: string;
      readonly name: string | null | undefined;
      readonly rowCount: number | null | undefined;
      readonly schemaRevision: number | null | undefined;
      readonly updatedAt: string | null | undefined;
    }>;
  };
};
export type tarvelTypeHomeOperationsDataPreviewQuery = {
  response: tarvelTypeHomeOperationsDataPreviewQuery$data;
  variables: tarvelTypeHomeOperationsDataPreviewQuery$variables;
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
  "name": "query"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "description",
  "storageKey": null
},
v7 = [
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
        "name": "query",
        "variableName": "query"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelDataTablesPage",
    "kind": "LinkedField",
    "name": "tarvelDataTables",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "Datatable",
        "kind": "LinkedField",
        "name": "tables",
        "plural": true,
        "selections": [
          (v4/*:: as any*/),
          (v5/*:: as any*/),
          (v6/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "rowCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "columnCount",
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
            "name": "schemaRevision",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "DatatableColumn",
            "kind": "LinkedField",
            "name": "columns",
            "plural": true,
            "selections": [
              (v4/*:: as any*/),
              (v5/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "fieldKey",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "columnType",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "columnIndex",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "config",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "required",
                "storageKey": null
              },
              (v6/*:: as any*/)
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "hasMore",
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
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelTypeHomeOperationsDataPreviewQuery",
    "selections": (v7/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v3/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsDataPreviewQuery",
    "selections": (v7/*:: as any*/)
  },
  "params": {
    "cacheID": "e4d0e4083bc6eb4800a6500d57b3abe2",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsDataPreviewQuery",
    "operationKind": "query",
    "text": "query tarvelTypeHomeOperationsDataPreviewQuery(\n  $tarvelId: ID!\n  $query: String\n  $first: Int!\n  $after: String\n) {\n  tarvelDataTables(tarvelId: $tarvelId, query: $query, first: $first, after: $after) {\n    tables {\n      id\n      name\n      description\n      rowCount\n      columnCount\n      updatedAt\n      schemaRevision\n      columns {\n        id\n        name\n        fieldKey\n        columnType\n        columnIndex\n        config\n        required\n        description\n      }\n    }\n    hasMore\n    endCursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "8977ae7ecc1089141222918eda734695";

export default node;
