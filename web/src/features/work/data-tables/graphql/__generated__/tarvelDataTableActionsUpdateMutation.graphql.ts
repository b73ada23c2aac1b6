/**
 * @generated SignedSource<<7223205ab86f8dd6ee354243dae0dc2f>>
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
export type tarvelDataTableActionsUpdateMutation$variables = {
  id: string;
  input: DatatableUpdateInput;
};
export type tarvelDataTableActionsUpdateMutation$data = {
  readonly updateDatatable: {
    readonly description: string | null | undefined;
    readonly id: string;
    readonly name: string | null | undefined;
    readonly updatedAt: string | null | undefined;
  };
};
export type tarvelDataTableActionsUpdateMutation = {
  response: tarvelDataTableActionsUpdateMutation$data;
  variables: tarvelDataTableActionsUpdateMutation$variables;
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
    "name": "tarvelDataTableActionsUpdateMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelDataTableActionsUpdateMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "8fae28bb4cbac3a15d018c627e720df9",
    "id": null,
    "metadata": {},
    "name": "tarvelDataTableActionsUpdateMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelDataTableActionsUpdateMutation(\n  $id: ID!\n  $input: DatatableUpdateInput!\n) {\n  updateDatatable(id: $id, input: $input) {\n    id\n    name\n    description\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "13e81eb02fe05a9b65ae0e68a0b67b19";

export default node;
