/**
 * @generated SignedSource<<59b98a932f6802d67f107abfad94dd9f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDeleteDocumentMutation$variables = {
  id: string;
};
export type artifactGraphqlDeleteDocumentMutation$data = {
  readonly deleteTarvelDocument: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type artifactGraphqlDeleteDocumentMutation = {
  response: artifactGraphqlDeleteDocumentMutation$data;
  variables: artifactGraphqlDeleteDocumentMutation$variables;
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
    "name": "artifactGraphqlDeleteDocumentMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlDeleteDocumentMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "47492cab93bb9c9941bccdf81712a55f",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDeleteDocumentMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlDeleteDocumentMutation(\n  $id: ID!\n) {\n  deleteTarvelDocument(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "a80ac2adf0256c5ad960b9e858200f15";

export default node;
