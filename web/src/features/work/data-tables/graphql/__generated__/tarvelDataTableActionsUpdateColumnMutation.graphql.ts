/**
 * @generated SignedSource<<bc64f2ef39a628793dd0ab1f97b4dcd1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type DatatableColumnInput = {
  columnType?: string | null | undefined;
  config?: unknown | null | undefined;
  description?: string | null | undefined;
  name?: string | null | undefined;
  required?: boolean | null | undefined;
};
export type tarvelDataTableActionsUpdateColumnMutation$variables = {
  id: string;
  impactReceiptId?: string | null | undefined;
  input: DatatableColumnInput;
};
export type tarvelDataTableActionsUpdateColumnMutation$data = {
  readonly updateDatatableColumn: {
    readonly columnIndex: number;
    readonly columnType: string;
    readonly config: unknown | null | undefined;
    readonly id: string;
    readonly name: string;
    readonly required: boolean | null | undefined;
  };
};
export type tarvelDataTableActionsUpdateColumnMutation = {
  response: tarvelDataTableActionsUpdateColumnMutation$data;
  variables: tarvelDataTableActionsUpdateColumnMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "impactReceiptId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "input"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "impactReceiptId",
        "variableName": "impactReceiptId"
      },
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "DatatableColumn",
    "kind": "LinkedField",
    "name": "updateDatatableColumn",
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
        "name": "name",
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
    "name": "tarvelDataTableActionsUpdateColumnMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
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
    "name": "tarvelDataTableActionsUpdateColumnMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "33597f5a26382f5eff2b8dfb17f21cc9",
    "id": null,
    "metadata": {},
    "name": "tarvelDataTableActionsUpdateColumnMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelDataTableActionsUpdateColumnMutation(\n  $id: ID!\n  $input: DatatableColumnInput!\n  $impactReceiptId: ID\n) {\n  updateDatatableColumn(id: $id, input: $input, impactReceiptId: $impactReceiptId) {\n    id\n    name\n    columnType\n    columnIndex\n    config\n    required\n  }\n}\n"
  }
};
})();

(node as any).hash = "ca4d5ca1be5ccebd49a1665211689d53";

export default node;
