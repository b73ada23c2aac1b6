/**
 * @generated SignedSource<<fb44d21e7abd0695d62078f907256e32>>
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
    "cacheID": "f808e447641da7f081ddfce643e7208b",
    "id": null,
    "metadata": {},
    "name": "useSetupSessionItemsQuery",
    "operationKind": "query",
    "text": "query useSetupSessionItemsQuery(\n  $intentId: ID!\n) {\n  setupSessionItems(intentId: $intentId) {\n    id\n    kind\n    title\n    url\n    createdAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "6b8de56917aaf24034bffeb824a10ada";

export default node;
