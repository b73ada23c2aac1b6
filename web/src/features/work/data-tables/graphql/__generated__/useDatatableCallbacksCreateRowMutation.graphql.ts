/**
 * @generated SignedSource<<1e8f9045ac9cfc1758568eb7d9b9c6aa>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useDatatableCallbacksCreateRowMutation$variables = {
  data: unknown;
  datatableId: string;
};
export type useDatatableCallbacksCreateRowMutation$data = {
  readonly createDatatableRow: {
    readonly createdAt: string | null | undefined;
    readonly data: unknown | null | undefined;
    readonly id: string;
    readonly updatedAt: string | null | undefined;
  };
};
export type useDatatableCallbacksCreateRowMutation = {
  response: useDatatableCallbacksCreateRowMutation$data;
  variables: useDatatableCallbacksCreateRowMutation$variables;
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
  "name": "datatableId"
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
        "name": "datatableId",
        "variableName": "datatableId"
      }
    ],
    "concreteType": "DatatableRow",
    "kind": "LinkedField",
    "name": "createDatatableRow",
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
        "name": "createdAt",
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
    "name": "useDatatableCallbacksCreateRowMutation",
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
    "name": "useDatatableCallbacksCreateRowMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "7274f73fa96f958c8b3c58597b40a27a",
    "id": null,
    "metadata": {},
    "name": "useDatatableCallbacksCreateRowMutation",
    "operationKind": "mutation",
    "text": "mutation useDatatableCallbacksCreateRowMutation(\n  $datatableId: ID!\n  $data: JSON!\n) {\n  createDatatableRow(datatableId: $datatableId, data: $data) {\n    id\n    data\n    createdAt\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "a8d39ab9473ac6c8570bec4b0d759ab4";

export default node;
