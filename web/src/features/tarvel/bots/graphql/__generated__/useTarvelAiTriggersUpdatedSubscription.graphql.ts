/**
 * @generated SignedSource<<cdc7198eadf4b3a5a477f88cfcd63756>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelAiTriggersUpdatedSubscription$variables = {
  tarvelId: string;
};
export type useTarvelAiTriggersUpdatedSubscription$data = {
  readonly tarvelAiTriggersUpdated: {
    readonly tarvelId: string;
    readonly triggerId: string | null | undefined;
  };
};
export type useTarvelAiTriggersUpdatedSubscription = {
  response: useTarvelAiTriggersUpdatedSubscription$data;
  variables: useTarvelAiTriggersUpdatedSubscription$variables;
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
    "name": "tarvelAiTriggersUpdated",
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
    "name": "useTarvelAiTriggersUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelAiTriggersUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "9ac9ec89e996410380260a1c20a2a5d8",
    "id": null,
    "metadata": {},
    "name": "useTarvelAiTriggersUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription useTarvelAiTriggersUpdatedSubscription(\n  $tarvelId: ID!\n) {\n  tarvelAiTriggersUpdated(tarvelId: $tarvelId) {\n    tarvelId\n    triggerId\n  }\n}\n"
  }
};
})();

(node as any).hash = "69eb64763420d6451ea172dae78f9c62";

export default node;
