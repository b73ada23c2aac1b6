/**
 * @generated SignedSource<<2a76484465508be08168f1394f57acb8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type DatatableUpdateInput = {
  description?: string | null | undefined;
  name?: string | null | undefined;
};
export type useDatatableCallbacksUpdateTableMutation$variables = {
  id: string;
  input: DatatableUpdateInput;
};
export type useDatatableCallbacksUpdateTableMutation$data = {
  readonly updateDatatable: {
    readonly description: string | null | undefined;
    readonly id: string;
    readonly name: string | null | undefined;
    readonly updatedAt: string | null | undefined;
  };
};
export type useDatatableCallbacksUpdateTableMutation = {
  response: useDatatableCallbacksUpdateTableMutation$data;
  variables: useDatatableCallbacksUpdateTableMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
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
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "Datatable",
    "kind": "LinkedField",
    "name": "updateDatatable",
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
        "name": "description",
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
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useDatatableCallbacksUpdateTableMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useDatatableCallbacksUpdateTableMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "4b665d3722d311c7fb3312335d6a59cc",
    "id": null,
    "metadata": {},
    "name": "useDatatableCallbacksUpdateTableMutation",
    "operationKind": "mutation",
    "text": "mutation useDatatableCallbacksUpdateTableMutation(\n  $id: ID!\n  $input: DatatableUpdateInput!\n) {\n  updateDatatable(id: $id, input: $input) {\n    id\n    name\n    description\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "bb15d7598eca932b5c17874af80aafe7";

export default node;
