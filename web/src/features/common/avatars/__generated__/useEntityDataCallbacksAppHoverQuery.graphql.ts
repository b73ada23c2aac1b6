/**
 * @generated SignedSource<<855e9f14d93592073aeb3a8b4c32628a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksAppHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksAppHoverQuery$data = {
  readonly app: {
    readonly description: string | null | undefined;
    readonly iconUrl: string | null | undefined;
    readonly id: string;
    readonly ownerName: string | null | undefined;
    readonly title: string | null | undefined;
    readonly updatedAt: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksAppHoverQuery = {
  response: useEntityDataCallbacksAppHoverQuery$data;
  variables: useEntityDataCallbacksAppHoverQuery$variables;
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
    "concreteType": "App",
    "kind": "LinkedField",
    "name": "app",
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
        "name": "description",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "iconUrl",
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
    "name": "useEntityDataCallbacksAppHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksAppHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "0f01e3f37fa8087b723e94a0c378bc7e",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksAppHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksAppHoverQuery(\n  $id: ID!\n) {\n  app(id: $id) {\n    id\n    title\n    description\n    iconUrl\n    ownerName\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "f212b41c29c1c233381a43550ac93093";

export default node;
