/**
 * @generated SignedSource<<07abf98498de229f94f585c34743030b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsDeleteDocumentMutation$variables = {
  id: string;
};
export type tarvelTypeHomeOperationsDeleteDocumentMutation$data = {
  readonly deleteTarvelDocument: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelTypeHomeOperationsDeleteDocumentMutation = {
  response: tarvelTypeHomeOperationsDeleteDocumentMutation$data;
  variables: tarvelTypeHomeOperationsDeleteDocumentMutation$variables;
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
    "name": "tarvelTypeHomeOperationsDeleteDocumentMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsDeleteDocumentMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "61a5e813d4f17abe11ef478941a72ab1",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsDeleteDocumentMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTypeHomeOperationsDeleteDocumentMutation(\n  $id: ID!\n) {\n  deleteTarvelDocument(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "4d599adefae8202f3886af159ea77f3e";

export default node;
