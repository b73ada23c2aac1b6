/**
 * @generated SignedSource<<f38b7c9e35a5c82b03aaa9b57d3cd1b6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useDatatableCallbacksReorderColumnsMutation$variables = {
  columnIds: ReadonlyArray<string>;
  datatableId: string;
};
export type useDatatableCallbacksReorderColumnsMutation$data = {
  readonly reorderDatatableColumns: {
    readonly id: string;
    readonly schemaRevision: number | null | undefined;
  };
};
export type useDatatableCallbacksReorderColumnsMutation = {
  response: useDatatableCallbacksReorderColumnsMutation$data;
  variables: useDatatableCallbacksReorderColumnsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "columnIds"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "datatableId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "columnIds",
        "variableName": "columnIds"
      },
      {
        "kind": "Variable",
        "name": "datatableId",
        "variableName": "datatableId"
      }
    ],
    "concreteType": "Datatable",
    "kind": "LinkedField",
    "name": "reorderDatatableColumns",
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
        "name": "schemaRevision",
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
    "name": "useDatatableCallbacksReorderColumnsMutation",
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
    "name": "useDatatableCallbacksReorderColumnsMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "728fc94d29138e8edf4ec4ce7e40451d",
    "id": null,
    "metadata": {},
    "name": "useDatatableCallbacksReorderColumnsMutation",
    "operationKind": "mutation",
    "text": "mutation useDatatableCallbacksReorderColumnsMutation(\n  $datatableId: ID!\n  $columnIds: [ID!]!\n) {\n  reorderDatatableColumns(datatableId: $datatableId, columnIds: $columnIds) {\n    id\n    schemaRevision\n  }\n}\n"
  }
};
})();

(node as any).hash = "6985174db9598c71e5eef8637c26ee74";

export default node;
