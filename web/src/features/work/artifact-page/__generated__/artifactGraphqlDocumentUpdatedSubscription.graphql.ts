/**
 * @generated SignedSource<<4af4bffc2b4ff8f8886866a42b2b96b1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDocumentUpdatedSubscription$variables = {
  documentId: string;
};
export type artifactGraphqlDocumentUpdatedSubscription$data = {
  readonly documentUpdated: {
    readonly documentId: string;
    readonly revision: number | null | undefined;
  };
};
export type artifactGraphqlDocumentUpdatedSubscription = {
  response: artifactGraphqlDocumentUpdatedSubscription$data;
  variables: artifactGraphqlDocumentUpdatedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "documentId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "documentId",
        "variableName": "documentId"
      }
    ],
    "concreteType": "DocumentUpdatedEvent",
    "kind": "LinkedField",
    "name": "documentUpdated",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "documentId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "revision",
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
    "name": "artifactGraphqlDocumentUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlDocumentUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "00215cca37af4b9b9162d7e26dc9b496",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDocumentUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription artifactGraphqlDocumentUpdatedSubscription(\n  $documentId: ID!\n) {\n  documentUpdated(documentId: $documentId) {\n    documentId\n    revision\n  }\n}\n"
  }
};
})();

(node as any).hash = "f2dc0c7accb6be374f6391b7254d834d";

export default node;
