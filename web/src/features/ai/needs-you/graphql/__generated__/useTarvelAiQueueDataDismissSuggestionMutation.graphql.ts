/**
 * @generated SignedSource<<032f11e6ba3e04c3080b95d501a4779c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelAiQueueDataDismissSuggestionMutation$variables = {
  key: string;
  tarvelId: string;
};
export type useTarvelAiQueueDataDismissSuggestionMutation$data = {
  readonly dismissTarvelAiQueueSuggestion: boolean;
};
export type useTarvelAiQueueDataDismissSuggestionMutation = {
  response: useTarvelAiQueueDataDismissSuggestionMutation$data;
  variables: useTarvelAiQueueDataDismissSuggestionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "key"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "key",
        "variableName": "key"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "kind": "ScalarField",
    "name": "dismissTarvelAiQueueSuggestion",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useTarvelAiQueueDataDismissSuggestionMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useTarvelAiQueueDataDismissSuggestionMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "abbc6ddf8fbb4951cf57800458d403a8",
    "id": null,
    "metadata": {},
    "name": "useTarvelAiQueueDataDismissSuggestionMutation",
    "operationKind": "mutation",
    "text": "mutation useTarvelAiQueueDataDismissSuggestionMutation(\n  $tarvelId: ID!\n  $key: String!\n) {\n  dismissTarvelAiQueueSuggestion(tarvelId: $tarvelId, key: $key)\n}\n"
  }
};
})();

(node as any).hash = "e539d2094b22bdbaab569ee1cbf16f4a";

export default node;
