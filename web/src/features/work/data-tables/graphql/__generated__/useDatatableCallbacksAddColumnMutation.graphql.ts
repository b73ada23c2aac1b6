/**
 * @generated SignedSource<<cb389d45e68e6d90495c61afa78f8b84>>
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
export type useDatatableCallbacksAddColumnMutation$variables = {
  datatableId: string;
  input: DatatableColumnInput;
};
export type useDatatableCallbacksAddColumnMutation$data = {
  readonly addDatatableColumn: {
    readonly columnIndex: number;
    readonly columnType: string;
    readonly config: unknown | null | undefined;
    readonly description: string | null | undefined;
    readonly fieldKey: string | null | undefined;
    readonly id: string;
    readonly name: string;
    readonly required: boolean | null | undefined;
  };
};
export type useDatatableCallbacksAddColumnMutation = {
  response: useDatatableCallbacksAddColumnMutation$data;
  variables: useDatatableCallbacksAddColumnMutation$variables;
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
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "description",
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
    "name": "useDatatableCallbacksAddColumnMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useDatatableCallbacksAddColumnMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c05ad85fc5c128ade46d41e5105ce174",
    "id": null,
    "metadata": {},
    "name": "useDatatableCallbacksAddColumnMutation",
    "operationKind": "mutation",
    "text": "mutation useDatatableCallbacksAddColumnMutation(\n  $datatableId: ID!\n  $input: DatatableColumnInput!\n) {\n  addDatatableColumn(datatableId: $datatableId, input: $input) {\n    id\n    name\n    fieldKey\n    columnType\n    columnIndex\n    config\n    required\n    description\n  }\n}\n"
  }
};
})();

(node as any).hash = "6adcaae5a4d1362d87d726c2940441f7";

export default node;
