/**
 * @generated SignedSource<<309e33fbc9e5df906c339afde5dc0820>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useDatatableCallbacksGetQuery$variables = {
  datatableId: string;
};
export type useDatatableCallbacksGetQuery$data = {
  readonly datatable: {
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
    readonly entityKey: string | null | undefined;
    readonly id: string;
    readonly managedByFunction: {
      readonly functionId: string;
      readonly title: string | null | undefined;
      readonly viewerCanRelease: boolean;
    } | null | undefined;
    readonly name: string | null | undefined;
    readonly rowCount: number | null | undefined;
    readonly schemaDependencies: {
      readonly apps: ReadonlyArray<{
        readonly appId: string;
        readonly appTitle: string | null | undefined;
        readonly appUrl: string | null | undefined;
        readonly modelKey: string | null | undefined;
        readonly publicationId: string | null | undefined;
        readonly publicationNumber: number | null | undefined;
        readonly repairReason: string | null | undefined;
        readonly requiredFields: ReadonlyArray<string>;
        readonly status: string;
      }>;
      readonly relatedTables: ReadonlyArray<{
        readonly columnId: string;
        readonly datatableId: string;
        readonly datatableName: string | null | undefined;
        readonly fieldKey: string | null | undefined;
        readonly fieldName: string | null | undefined;
        readonly onDelete: string | null | undefined;
      }>;
    } | null | undefined;
    readonly schemaFingerprint: string | null | undefined;
    readonly schemaRevision: number | null | undefined;
    readonly semanticConfig: unknown | null | undefined;
    readonly updatedAt: string | null | undefined;
  } | null | undefined;
};
export type useDatatableCallbacksGetQuery = {
  response: useDatatableCallbacksGetQuery$data;
  variables: useDatatableCallbacksGetQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "datatableId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "description",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "fieldKey",
  "storageKey": null
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "datatableId"
      }
    ],
    "concreteType": "Datatable",
    "kind": "LinkedField",
    "name": "datatable",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "entityKey",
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
        "kind": "ScalarField",
        "name": "schemaFingerprint",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "DatatableManagedByFunction",
        "kind": "LinkedField",
        "name": "managedByFunction",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "functionId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "title",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "viewerCanRelease",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "semanticConfig",
        "storageKey": null
      },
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
        "name": "updatedAt",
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
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          (v4/*:: as any*/),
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
          (v3/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "DatatableSchemaDependencies",
        "kind": "LinkedField",
        "name": "schemaDependencies",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "concreteType": "DatatableAppDependency",
            "kind": "LinkedField",
            "name": "apps",
            "plural": true,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "appId",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "appTitle",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "appUrl",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "publicationId",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "publicationNumber",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "modelKey",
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
                "name": "repairReason",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "requiredFields",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "DatatableRelatedTable",
            "kind": "LinkedField",
            "name": "relatedTables",
            "plural": true,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "datatableId",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "datatableName",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "columnId",
                "storageKey": null
              },
              (v4/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "fieldName",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "onDelete",
                "storageKey": null
              }
            ],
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useDatatableCallbacksGetQuery",
    "selections": (v5/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useDatatableCallbacksGetQuery",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "5e0c74247fb59473956ca621279fedac",
    "id": null,
    "metadata": {},
    "name": "useDatatableCallbacksGetQuery",
    "operationKind": "query",
    "text": "query useDatatableCallbacksGetQuery(\n  $datatableId: ID!\n) {\n  datatable(id: $datatableId) {\n    id\n    name\n    description\n    entityKey\n    schemaRevision\n    schemaFingerprint\n    managedByFunction {\n      functionId\n      title\n      viewerCanRelease\n    }\n    semanticConfig\n    rowCount\n    updatedAt\n    columns {\n      id\n      name\n      fieldKey\n      columnType\n      columnIndex\n      config\n      required\n      description\n    }\n    schemaDependencies {\n      apps {\n        appId\n        appTitle\n        appUrl\n        publicationId\n        publicationNumber\n        modelKey\n        status\n        repairReason\n        requiredFields\n      }\n      relatedTables {\n        datatableId\n        datatableName\n        columnId\n        fieldKey\n        fieldName\n        onDelete\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "70b2dcccfeb5b9f419675b751f2a183c";

export default node;
