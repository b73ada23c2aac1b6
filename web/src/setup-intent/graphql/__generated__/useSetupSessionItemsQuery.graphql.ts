/**
 * @generated SignedSource<<c42050874ba7c240d74cf0c0d1dbb7d9>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useSetupSessionItemsQuery$variables = {
  intentId: string;
};
export type useSetupSessionItemsQuery$data = {
  readonly setupSessionItems: ReadonlyArray<{
    readonly createdAt: string | null | undefined;
    readonly id: string;
    readonly kind: string;
    readonly title: string;
    readonly url: string | null | undefined;
  }>;
};
export type useSetupSessionItemsQuery = {
  response: useSetupSessionItemsQuery$data;
  variables: useSetupSessionItemsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "intentId"
  }
],
v1 = [
  {
    "kind": "ClientExtension",
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "intentId",
            "variableName": "intentId"
          }
        ],
        "concreteType": "SetupSessionItem",
        "kind": "LinkedField",
        "name": "setupSessionItems",
        "plural": true,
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
            "name": "url",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "createdAt",
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ]
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useSetupSessionItemsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useSetupSessionItemsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "3007191014c97ea29837845db887832b",
    "id": null,
    "metadata": {},
    "name": "useSetupSessionItemsQuery",
    "operationKind": "query",
    "text": null
  }
};
})();

(node as any).hash = "6b8de56917aaf24034bffeb824a10ada";

export default node;
