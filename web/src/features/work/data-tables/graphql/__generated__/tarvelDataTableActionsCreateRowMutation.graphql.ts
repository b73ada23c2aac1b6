/**
 * @generated SignedSource<<1f5459db24e93e7f6e5b67a351cafaea>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelDataTableActionsCreateRowMutation$variables = {
  data: unknown;
  datatableId: string;
};
export type tarvelDataTableActionsCreateRowMutation$data = {
  readonly createDatatableRow: {
    readonly createdAt: string | null | undefined;
    readonly data: unknown | null | undefined;
    readonly id: string;
    readonly updatedAt: string | null | undefined;
  };
};
export type tarvelDataTableActionsCreateRowMutation = {
  response: tarvelDataTableActionsCreateRowMutation$data;
  variables: tarvelDataTableActionsCreateRowMutation$variables;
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
    "name": "tarvelDataTableActionsCreateRowMutation",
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
    "name": "tarvelDataTableActionsCreateRowMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "e1afacfe73a035976db4f8a14088d6ee",
    "id": null,
    "metadata": {},
    "name": "tarvelDataTableActionsCreateRowMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelDataTableActionsCreateRowMutation(\n  $datatableId: ID!\n  $data: JSON!\n) {\n  createDatatableRow(datatableId: $datatableId, data: $data) {\n    id\n    data\n    createdAt\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "d174f0fbe63509fe85bb298b798853ac";

export default node;
