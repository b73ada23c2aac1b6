/**
 * @generated SignedSource<<2e70ba0cc09039431fb447f938fb04da>>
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
export type tarvelDataTableActionsAddColumnMutation$variables = {
  datatableId: string;
  input: DatatableColumnInput;
};
export type tarvelDataTableActionsAddColumnMutation$data = {
  readonly addDatatableColumn: {
    readonly columnIndex: number;
    readonly columnType: string;
    readonly config: unknown | null | undefined;
    readonly id: string;
    readonly name: string;
    readonly required: boolean | null | undefined;
  };
};
export type tarvelDataTableActionsAddColumnMutation = {
  response: tarvelDataTableActionsAddColumnMutation$data;
  variables: tarvelDataTableActionsAddColumnMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "datatableId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "datatableId",
        "variableName": "datatableId"
      },
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "DatatableColumn",
    "kind": "LinkedField",
    "name": "addDatatableColumn",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelDataTableActionsAddColumnMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelDataTableActionsAddColumnMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5ffec67f9f6e30b9755e5e7169ba0ad9",
    "id": null,
    "metadata": {},
    "name": "tarvelDataTableActionsAddColumnMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelDataTableActionsAddColumnMutation(\n  $datatableId: ID!\n  $input: DatatableColumnInput!\n) {\n  addDatatableColumn(datatableId: $datatableId, input: $input) {\n    id\n    name\n    columnType\n    columnIndex\n    config\n    required\n  }\n}\n"
  }
};
})();

(node as any).hash = "4da688c8ea1c923310f4e1439c7f244f";

export default node;
