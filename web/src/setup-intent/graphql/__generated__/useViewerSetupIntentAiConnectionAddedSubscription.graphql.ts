/**
 * @generated SignedSource<<78427d45c7a00216ecc7226be7cf3978>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerSetupIntentAiConnectionAddedSubscription$variables = {
  intentId: string;
};
export type useViewerSetupIntentAiConnectionAddedSubscription$data = {
  readonly viewerSetupIntentAiConnectionAdded: {
    readonly host: string | null | undefined;
    readonly occurredAt: string;
    readonly surface: string | null | undefined;
    readonly tool: string;
  };
};
export type useViewerSetupIntentAiConnectionAddedSubscription = {
  response: useViewerSetupIntentAiConnectionAddedSubscription$data;
  variables: useViewerSetupIntentAiConnectionAddedSubscription$variables;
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
        "concreteType": "SetupIntentAiConnection",
        "kind": "LinkedField",
        "name": "viewerSetupIntentAiConnectionAdded",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tool",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "host",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "surface",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "occurredAt",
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
    "name": "useViewerSetupIntentAiConnectionAddedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useViewerSetupIntentAiConnectionAddedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "7fe7eef38a210ac56c2d52c73570cf99",
    "id": null,
    "metadata": {},
    "name": "useViewerSetupIntentAiConnectionAddedSubscription",
    "operationKind": "subscription",
    "text": null
  }
};
})();

(node as any).hash = "dc08ff3e5fc3d76a67839dc2ee7e3793";

export default node;
