/**
 * @generated SignedSource<<fcfe8f9c0e8f99f1db0cb39389dd25e7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelAiTriggersMineUpdatedSubscription$variables = {
  tarvelId: string;
};
export type useTarvelAiTriggersMineUpdatedSubscription$data = {
  readonly tarvelAiTriggersMineUpdated: {
    readonly tarvelId: string;
    readonly triggerId: string | null | undefined;
  };
};
export type useTarvelAiTriggersMineUpdatedSubscription = {
  response: useTarvelAiTriggersMineUpdatedSubscription$data;
  variables: useTarvelAiTriggersMineUpdatedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelAiTriggersChange",
    "kind": "LinkedField",
    "name": "tarvelAiTriggersMineUpdated",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "triggerId",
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
    "name": "useTarvelAiTriggersMineUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelAiTriggersMineUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "baaee9062f6a845992c9f57f73ec7ef6",
    "id": null,
    "metadata": {},
    "name": "useTarvelAiTriggersMineUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription useTarvelAiTriggersMineUpdatedSubscription(\n  $tarvelId: ID!\n) {\n  tarvelAiTriggersMineUpdated(tarvelId: $tarvelId) {\n    tarvelId\n    triggerId\n  }\n}\n"
  }
};
})();

(node as any).hash = "c8dc811de696897513ecb5f7d8cf6053";

export default node;
