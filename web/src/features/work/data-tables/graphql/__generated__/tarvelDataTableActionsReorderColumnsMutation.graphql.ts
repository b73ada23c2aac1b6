/**
 * @generated SignedSource<<0204461b53ea6c1628ea109203eb3aaf>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelDataTableActionsReorderColumnsMutation$variables = {
  columnIds: ReadonlyArray<string>;
  datatableId: string;
};
export type tarvelDataTableActionsReorderColumnsMutation$data = {
  readonly reorderDatatableColumns: {
    readonly id: string;
    readonly schemaRevision: number | null | undefined;
  };
};
export type tarvelDataTableActionsReorderColumnsMutation = {
  response: tarvelDataTableActionsReorderColumnsMutation$data;
  variables: tarvelDataTableActionsReorderColumnsMutation$variables;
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
    "name": "tarvelDataTableActionsReorderColumnsMutation",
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
    "name": "tarvelDataTableActionsReorderColumnsMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "99b929787506b909a860ad274a293471",
    "id": null,
    "metadata": {},
    "name": "tarvelDataTableActionsReorderColumnsMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelDataTableActionsReorderColumnsMutation(\n  $datatableId: ID!\n  $columnIds: [ID!]!\n) {\n  reorderDatatableColumns(datatableId: $datatableId, columnIds: $columnIds) {\n    id\n    schemaRevision\n  }\n}\n"
  }
};
})();

(node as any).hash = "bb0bd6bc0583b4abc7f89fb6afdf7cd6";

export default node;
