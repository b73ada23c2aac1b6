/**
 * @generated SignedSource<<a807cad4e207876fe1e0cc37387a4a41>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsDeleteItemDocumentMutation$variables = {
  id: string;
};
export type tarvelSlugMutationOperationsDeleteItemDocumentMutation$data = {
  readonly deleteTarvelDocument: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsDeleteItemDocumentMutation = {
  response: tarvelSlugMutationOperationsDeleteItemDocumentMutation$data;
  variables: tarvelSlugMutationOperationsDeleteItemDocumentMutation$variables;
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
    "name": "deleteTarvelDocument",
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
    "name": "tarvelSlugMutationOperationsDeleteItemDocumentMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsDeleteItemDocumentMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "7d001f3dfbd735d2b873ec99303315f3",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsDeleteItemDocumentMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsDeleteItemDocumentMutation(\n  $id: ID!\n) {\n  deleteTarvelDocument(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "cc22a2a8a9facf96f0e91e5157954441";

export default node;
