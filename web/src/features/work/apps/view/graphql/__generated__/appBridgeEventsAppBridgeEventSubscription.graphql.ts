/**
 * @generated SignedSource<<3787f5387bdd378a853ff02e9f9068ad>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type appBridgeEventsAppBridgeEventSubscription$variables = {
  appId: string;
  name: string;
  params?: unknown | null | undefined;
  publicationId: string;
};
export type appBridgeEventsAppBridgeEventSubscription$data = {
  readonly appBridgeEvent: {
    readonly asOf: string | null | undefined;
    readonly error: {
      readonly code: string;
      readonly details: unknown | null | undefined;
      readonly message: string;
    } | null | undefined;
    readonly event: unknown | null | undefined;
    readonly revision: unknown | null | undefined;
  };
};
export type appBridgeEventsAppBridgeEventSubscription = {
  response: appBridgeEventsAppBridgeEventSubscription$data;
  variables: appBridgeEventsAppBridgeEventSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "appId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "name"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "params"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "publicationId"
},
v4 = [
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
        "name": "name",
        "variableName": "name"
      },
      {
        "kind": "Variable",
        "name": "params",
        "variableName": "params"
      },
      {
        "kind": "Variable",
        "name": "publicationId",
        "variableName": "publicationId"
      }
    ],
    "concreteType": "AppBridgeEventFrame",
    "kind": "LinkedField",
    "name": "appBridgeEvent",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "event",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "asOf",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "revision",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "appBridgeEventsAppBridgeEventSubscription",
    "selections": (v4/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v3/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "appBridgeEventsAppBridgeEventSubscription",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "5c75dd9ecf569fc5e06e6182d078a0a2",
    "id": null,
    "metadata": {},
    "name": "appBridgeEventsAppBridgeEventSubscription",
    "operationKind": "subscription",
    "text": "subscription appBridgeEventsAppBridgeEventSubscription(\n  $appId: ID!\n  $publicationId: ID!\n  $name: String!\n  $params: JSON\n) {\n  appBridgeEvent(appId: $appId, publicationId: $publicationId, name: $name, params: $params) {\n    event\n    asOf\n    revision\n    error {\n      code\n      message\n      details\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "85b072af5502caf1993ea9515d22890d";

export default node;
