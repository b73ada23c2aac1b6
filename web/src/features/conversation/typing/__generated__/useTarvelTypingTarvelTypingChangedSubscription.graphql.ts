/**
 * @generated SignedSource<<e95ac91389cde0279c0f91b8e2fbfc60>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelTypingTarvelTypingChangedSubscription$variables = {
  tarvelId: string;
};
export type useTarvelTypingTarvelTypingChangedSubscription$data = {
  readonly tarvelTypingChanged: {
    readonly displayName: string | null | undefined;
    readonly isTyping: boolean;
    readonly tarvelId: string;
    readonly threadRootMessageId: string | null | undefined;
    readonly userId: string;
  };
};
export type useTarvelTypingTarvelTypingChangedSubscription = {
  response: useTarvelTypingTarvelTypingChangedSubscription$data;
  variables: useTarvelTypingTarvelTypingChangedSubscription$variables;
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
    "concreteType": "TarvelTypingEvent",
    "kind": "LinkedField",
    "name": "tarvelTypingChanged",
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
        "name": "userId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isTyping",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "threadRootMessageId",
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
    "name": "useTarvelTypingTarvelTypingChangedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelTypingTarvelTypingChangedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "605b1e3029034372b69d3f5a7917fbaa",
    "id": null,
    "metadata": {},
    "name": "useTarvelTypingTarvelTypingChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription useTarvelTypingTarvelTypingChangedSubscription(\n  $tarvelId: ID!\n) {\n  tarvelTypingChanged(tarvelId: $tarvelId) {\n    tarvelId\n    userId\n    displayName\n    isTyping\n    threadRootMessageId\n  }\n}\n"
  }
};
})();

(node as any).hash = "e211cc7049546d2452ff9fe1c2741502";

export default node;
