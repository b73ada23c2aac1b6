/**
 * @generated SignedSource<<5b5e69874be01ceef874b1f987e1f35a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksDocumentHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksDocumentHoverQuery$data = {
  readonly document: {
    readonly contentPreview: string | null | undefined;
    readonly id: string;
    readonly ownerName: string | null | undefined;
    readonly title: string | null | undefined;
    readonly updatedAt: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksDocumentHoverQuery = {
  response: useEntityDataCallbacksDocumentHoverQuery$data;
  variables: useEntityDataCallbacksDocumentHoverQuery$variables;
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
    "concreteType": "Document",
    "kind": "LinkedField",
    "name": "document",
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
        "name": "title",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "ownerName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "updatedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "contentPreview",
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
    "name": "useEntityDataCallbacksDocumentHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksDocumentHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "e845f6b306d84cc34d3767b28b18f62d",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksDocumentHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksDocumentHoverQuery(\n  $id: ID!\n) {\n  document(id: $id) {\n    id\n    title\n    ownerName\n    updatedAt\n    contentPreview\n  }\n}\n"
  }
};
})();

(node as any).hash = "23416d2b45b1c9d4d62fa9d46b770143";

export default node;
