/**
 * @generated SignedSource<<f7845bbe3b0ee3968514d576e3bf4f7a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useAiActionsChangedSubscription$variables = {
  userId: string;
};
export type useAiActionsChangedSubscription$data = {
  readonly pendingDecisionsChanged: {
    readonly kind: string;
    readonly occurredAt: string;
    readonly userId: string;
  };
};
export type useAiActionsChangedSubscription = {
  response: useAiActionsChangedSubscription$data;
  variables: useAiActionsChangedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "userId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "userId",
        "variableName": "userId"
      }
    ],
    "concreteType": "PendingDecisionsChange",
    "kind": "LinkedField",
    "name": "pendingDecisionsChanged",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "userId",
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
    "name": "useAiActionsChangedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useAiActionsChangedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d24a74b0612db68bee6bcb0f59667d67",
    "id": null,
    "metadata": {},
    "name": "useAiActionsChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription useAiActionsChangedSubscription(\n  $userId: ID!\n) {\n  pendingDecisionsChanged(userId: $userId) {\n    userId\n    kind\n    occurredAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "ca24af65cc8a41e0cfe4b43688b865b1";

export default node;
