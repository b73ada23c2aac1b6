/**
 * @generated SignedSource<<2c832587939dd021c7f0cee0a5f0089c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsDeleteItemDatatableMutation$variables = {
  id: string;
};
export type tarvelSlugMutationOperationsDeleteItemDatatableMutation$data = {
  readonly deleteTarvelDatatable: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsDeleteItemDatatableMutation = {
  response: tarvelSlugMutationOperationsDeleteItemDatatableMutation$data;
  variables: tarvelSlugMutationOperationsDeleteItemDatatableMutation$variables;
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
    "name": "tarvelSlugMutationOperationsDeleteItemDatatableMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsDeleteItemDatatableMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ca555eb28318d8f825fb9cbcbc12b5b8",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsDeleteItemDatatableMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsDeleteItemDatatableMutation(\n  $id: ID!\n) {\n  deleteTarvelDatatable(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "c8350e681b962972bfd36933d711df5f";

export default node;
