/**
 * @generated SignedSource<<93d0ecb932214a120eb43811ebdd7357>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type DatatableSchemaChangeInput = {
  columnId: string;
  kind: string;
  update?: DatatableColumnInput | null | undefined;
};
export type DatatableColumnInput = {
  columnType?: string | null | undefined;
  config?: unknown | null | undefined;
  description?: string | null | undefined;
  name?: string | null | undefined;
  required?: boolean | null | undefined;
};
export type useDatatableCallbacksReviewSchemaChangeMutation$variables = {
  change: DatatableSchemaChangeInput;
  datatableId: string;
  expectedSchemaRevision?: number | null | undefined;
};
export type useDatatableCallbacksReviewSchemaChangeMutation$data = {
  readonly reviewDatatableSchemaChange: {
    readonly affectedApps: ReadonlyArray<{
      readonly appId: string;
      readonly appTitle: string | null | undefined;
      readonly publicationNumber: number | null | undefined;
      readonly status: string;
    }>;
    readonly classification: string;
    readonly expectedSchemaRevision: number | null | undefined;
    readonly expiresAt: string;
    readonly receiptId: string;
  };
};
export type useDatatableCallbacksReviewSchemaChangeMutation = {
  response: useDatatableCallbacksReviewSchemaChangeMutation$data;
  variables: useDatatableCallbacksReviewSchemaChangeMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "change"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "datatableId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedSchemaRevision"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "change",
        "variableName": "change"
      },
      {
        "kind": "Variable",
        "name": "datatableId",
        "variableName": "datatableId"
      },
      {
        "kind": "Variable",
        "name": "expectedSchemaRevision",
        "variableName": "expectedSchemaRevision"
      }
    ],
    "concreteType": "DatatableSchemaChangeReview",
    "kind": "LinkedField",
    "name": "reviewDatatableSchemaChange",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "receiptId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "classification",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "expectedSchemaRevision",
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
        "concreteType": "DatatableAppDependency",
        "kind": "LinkedField",
        "name": "affectedApps",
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
            "name": "publicationNumber",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "status",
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
    "name": "useDatatableCallbacksReviewSchemaChangeMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useDatatableCallbacksReviewSchemaChangeMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "970f2173375598efb6fbc86c5e6cf838",
    "id": null,
    "metadata": {},
    "name": "useDatatableCallbacksReviewSchemaChangeMutation",
    "operationKind": "mutation",
    "text": "mutation useDatatableCallbacksReviewSchemaChangeMutation(\n  $datatableId: ID!\n  $change: DatatableSchemaChangeInput!\n  $expectedSchemaRevision: Int\n) {\n  reviewDatatableSchemaChange(datatableId: $datatableId, change: $change, expectedSchemaRevision: $expectedSchemaRevision) {\n    receiptId\n    classification\n    expectedSchemaRevision\n    expiresAt\n    affectedApps {\n      appId\n      appTitle\n      publicationNumber\n      status\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "434a13d1db0f37928e117513765ef345";

export default node;
