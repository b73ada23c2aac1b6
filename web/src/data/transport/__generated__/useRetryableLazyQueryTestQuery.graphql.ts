/**
 * @generated SignedSource<<9967f680ab4caa98630eec4bd6d0dd8f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useRetryableLazyQueryTestQuery$variables = Record<PropertyKey, never>;
export type useRetryableLazyQueryTestQuery$data = {
  readonly me: {
    readonly displayName: string | null | undefined;
    readonly id: string;
  } | null | undefined;
};
export type useRetryableLazyQueryTestQuery = {
  response: useRetryableLazyQueryTestQuery$data;
  variables: useRetryableLazyQueryTestQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "User",
    "kind": "LinkedField",
    "name": "me",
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
        "name": "displayName",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "useRetryableLazyQueryTestQuery",
    "selections": (v0/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "useRetryableLazyQueryTestQuery",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "af87a59ea7c31892d45513c5e2e878ef",
    "id": null,
    "metadata": {},
    "name": "useRetryableLazyQueryTestQuery",
    "operationKind": "query",
    "text": "query useRetryableLazyQueryTestQuery {\n  me {\n    id\n    displayName\n  }\n}\n"
  }
};
})();

(node as any).hash = "5e1734dd92d01f79a8a82c9a5c425ae0";

export default node;
