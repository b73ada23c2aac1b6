/**
 * @generated SignedSource<<764c0ccb92979ac07229d1c62bd725b7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsDeleteDatatableMutation$variables = {
  id: string;
};
export type tarvelTypeHomeOperationsDeleteDatatableMutation$data = {
  readonly deleteTarvelDatatable: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelTypeHomeOperationsDeleteDatatableMutation = {
  response: tarvelTypeHomeOperationsDeleteDatatableMutation$data;
  variables: tarvelTypeHomeOperationsDeleteDatatableMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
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
      }
    ],
    "concreteType": "DeletedTarvelItem",
    "kind": "LinkedField",
    "name": "deleteTarvelDatatable",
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
        "name": "kind",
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
    "name": "tarvelTypeHomeOperationsDeleteDatatableMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsDeleteDatatableMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "88cf7a347dcfc672753755529cd1606c",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsDeleteDatatableMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTypeHomeOperationsDeleteDatatableMutation(\n  $id: ID!\n) {\n  deleteTarvelDatatable(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "464358b307eb8e5f798d690bf3f53889";

export default node;
