/**
 * @generated SignedSource<<4588d73c96c3c13b572dbc678c03955f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useDatatableCallbacksUpdateRowMutation$variables = {
  data: unknown;
  id: string;
};
export type useDatatableCallbacksUpdateRowMutation$data = {
  readonly updateDatatableRow: {
    readonly data: unknown | null | undefined;
    readonly id: string;
    readonly updatedAt: string | null | undefined;
  };
};
export type useDatatableCallbacksUpdateRowMutation = {
  response: useDatatableCallbacksUpdateRowMutation$data;
  variables: useDatatableCallbacksUpdateRowMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "data"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "data",
        "variableName": "data"
      },
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "DatatableRow",
    "kind": "LinkedField",
    "name": "updateDatatableRow",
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
        "name": "data",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useDatatableCallbacksUpdateRowMutation",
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
    "name": "useDatatableCallbacksUpdateRowMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "9c6a2077867af8833ea0f66dd77a87e0",
    "id": null,
    "metadata": {},
    "name": "useDatatableCallbacksUpdateRowMutation",
    "operationKind": "mutation",
    "text": "mutation useDatatableCallbacksUpdateRowMutation(\n  $id: ID!\n  $data: JSON!\n) {\n  updateDatatableRow(id: $id, data: $data) {\n    id\n    data\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "c5aa2f86380ed0fbc6e4a023bcb0828b";

export default node;
