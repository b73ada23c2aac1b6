/**
 * @generated SignedSource<<d1b5d4b53794a5da4d8bd27f06e496b5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutDismissAiToolSuggestionMutation$variables = {
  scope: string;
  suggestionId: string;
};
export type layoutDismissAiToolSuggestionMutation$data = {
  readonly dismissAiToolSuggestion: boolean;
};
export type layoutDismissAiToolSuggestionMutation = {
  response: layoutDismissAiToolSuggestionMutation$data;
  variables: layoutDismissAiToolSuggestionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "scope"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "suggestionId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "scope",
        "variableName": "scope"
      },
      {
        "kind": "Variable",
        "name": "suggestionId",
        "variableName": "suggestionId"
      }
    ],
    "kind": "ScalarField",
    "name": "dismissAiToolSuggestion",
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
    "name": "layoutDismissAiToolSuggestionMutation",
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
    "name": "layoutDismissAiToolSuggestionMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "f262a932a64407480373d38f8bec8b22",
    "id": null,
    "metadata": {},
    "name": "layoutDismissAiToolSuggestionMutation",
    "operationKind": "mutation",
    "text": "mutation layoutDismissAiToolSuggestionMutation(\n  $suggestionId: String!\n  $scope: String!\n) {\n  dismissAiToolSuggestion(suggestionId: $suggestionId, scope: $scope)\n}\n"
  }
};
})();

(node as any).hash = "4de82a88147d2ddcec8527dc9d2e5c49";

export default node;
