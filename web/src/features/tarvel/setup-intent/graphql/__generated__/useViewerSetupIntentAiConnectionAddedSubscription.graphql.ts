/**
 * @generated SignedSource<<23fbd3ae45e7a9f7f7b608c17d02055b>>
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
    "cacheID": "69696bfeda077390bd02684a0d36dc95",
    "id": null,
    "metadata": {},
    "name": "useViewerSetupIntentAiConnectionAddedSubscription",
    "operationKind": "subscription",
    "text": "subscription useViewerSetupIntentAiConnectionAddedSubscription(\n  $intentId: ID!\n) {\n  viewerSetupIntentAiConnectionAdded(intentId: $intentId) {\n    tool\n    host\n    surface\n    occurredAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "dc08ff3e5fc3d76a67839dc2ee7e3793";

export default node;
