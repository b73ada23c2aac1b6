/**
 * @generated SignedSource<<ee9d60c04f7327724cccf3c60606f185>>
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
export type useDatatableCallbacksUpdateColumnMutation$variables = {
  id: string;
  impactReceiptId?: string | null | undefined;
  input: DatatableColumnInput;
};
export type useDatatableCallbacksUpdateColumnMutation$data = {
  readonly updateDatatableColumn: {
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
export type useDatatableCallbacksUpdateColumnMutation = {
  response: useDatatableCallbacksUpdateColumnMutation$data;
  variables: useDatatableCallbacksUpdateColumnMutation$variables;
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useDatatableCallbacksUpdateColumnMutation",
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
    "name": "useDatatableCallbacksUpdateColumnMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "f687c040ab3f131f4022bf901aa92e31",
    "id": null,
    "metadata": {},
    "name": "useDatatableCallbacksUpdateColumnMutation",
    "operationKind": "mutation",
    "text": "mutation useDatatableCallbacksUpdateColumnMutation(\n  $id: ID!\n  $input: DatatableColumnInput!\n  $impactReceiptId: ID\n) {\n  updateDatatableColumn(id: $id, input: $input, impactReceiptId: $impactReceiptId) {\n    id\n    name\n    fieldKey\n    columnType\n    columnIndex\n    config\n    required\n    description\n  }\n}\n"
  }
};
})();

(node as any).hash = "9732a0eb7fa618b1eccb1af0200274a9";

export default node;
