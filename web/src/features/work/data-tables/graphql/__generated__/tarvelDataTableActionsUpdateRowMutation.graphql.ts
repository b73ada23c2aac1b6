/**
 * @generated SignedSource<<43fd3e0ad6bb161688424a5c1dca54c1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelDataTableActionsUpdateRowMutation$variables = {
  data: unknown;
  id: string;
};
export type tarvelDataTableActionsUpdateRowMutation$data = {
  readonly updateDatatableRow: {
    readonly data: unknown | null | undefined;
    readonly id: string;
    readonly updatedAt: string | null | undefined;
  };
};
export type tarvelDataTableActionsUpdateRowMutation = {
  response: tarvelDataTableActionsUpdateRowMutation$data;
  variables: tarvelDataTableActionsUpdateRowMutation$variables;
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
    "name": "tarvelDataTableActionsUpdateRowMutation",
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
    "name": "tarvelDataTableActionsUpdateRowMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "4f109aee1efb355b9010162f916ae22b",
    "id": null,
    "metadata": {},
    "name": "tarvelDataTableActionsUpdateRowMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelDataTableActionsUpdateRowMutation(\n  $id: ID!\n  $data: JSON!\n) {\n  updateDatatableRow(id: $id, data: $data) {\n    id\n    data\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "496778c1e23fcf3e23a18e6e38b26e72";

export default node;
