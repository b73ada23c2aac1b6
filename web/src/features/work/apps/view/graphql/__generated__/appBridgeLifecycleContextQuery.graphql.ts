/**
 * @generated SignedSource<<d1b56a7b2add7d02b9e559802cd3d8a5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type appBridgeLifecycleContextQuery$variables = {
  appId: string;
  publicationId?: string | null | undefined;
};
export type appBridgeLifecycleContextQuery$data = {
  readonly app: {
    readonly id: string;
    readonly manifestVersion: number | null | undefined;
    readonly sandboxUrl: string | null | undefined;
    readonly themeAppearance: unknown | null | undefined;
    readonly title: string | null | undefined;
    readonly versionKey: string | null | undefined;
  } | null | undefined;
  readonly appBridgeContext: {
    readonly context: unknown | null | undefined;
    readonly error: {
      readonly code: string;
      readonly details: unknown | null | undefined;
      readonly message: string;
    } | null | undefined;
    readonly hostSession: {
      readonly credential: string;
      readonly expiresAt: string;
    } | null | undefined;
    readonly ok: boolean;
  };
};
export type appBridgeLifecycleContextQuery = {
  response: appBridgeLifecycleContextQuery$data;
  variables: appBridgeLifecycleContextQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "appId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "publicationId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "appId"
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
        "name": "versionKey",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "sandboxUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "themeAppearance",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "manifestVersion",
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "appId",
        "variableName": "appId"
      },
      {
        "kind": "Variable",
        "name": "publicationId",
        "variableName": "publicationId"
      }
    ],
    "concreteType": "AppBridgeContextPayload",
    "kind": "LinkedField",
    "name": "appBridgeContext",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "ok",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "context",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AppBridgeHostSession",
        "kind": "LinkedField",
        "name": "hostSession",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "credential",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "expiresAt",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AppBridgeError",
        "kind": "LinkedField",
        "name": "error",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "code",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "message",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "details",
            "storageKey": null
          }
        ],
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
    "name": "appBridgeLifecycleContextQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "appBridgeLifecycleContextQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "98cf9229b53fbf31e50a4d72274d5ec6",
    "id": null,
    "metadata": {},
    "name": "appBridgeLifecycleContextQuery",
    "operationKind": "query",
    "text": "query appBridgeLifecycleContextQuery(\n  $appId: ID!\n  $publicationId: ID\n) {\n  app(id: $appId) {\n    id\n    title\n    versionKey\n    sandboxUrl\n    themeAppearance\n    manifestVersion\n  }\n  appBridgeContext(appId: $appId, publicationId: $publicationId) {\n    ok\n    context\n    hostSession {\n      credential\n      expiresAt\n    }\n    error {\n      code\n      message\n      details\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "b57379c06e523008b5163c5e2075e4fd";

export default node;
