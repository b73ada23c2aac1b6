/**
 * @generated SignedSource<<be7dc3e706912d0c5f0f745e614b2dda>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutAiToolConnectionsQuery$variables = Record<PropertyKey, never>;
export type layoutAiToolConnectionsQuery$data = {
  readonly aiToolConnections: {
    readonly connections: ReadonlyArray<{
      readonly activities: ReadonlyArray<{
        readonly id: string;
        readonly occurredAt: string;
      }>;
      readonly id: string;
      readonly tool: string;
    }>;
    readonly dismissedSuggestions: ReadonlyArray<{
      readonly id: string;
      readonly scope: string;
    }>;
  };
};
export type layoutAiToolConnectionsQuery = {
  response: layoutAiToolConnectionsQuery$data;
  variables: layoutAiToolConnectionsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "AiToolConnections",
    "kind": "LinkedField",
    "name": "aiToolConnections",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "AiToolConnection",
        "kind": "LinkedField",
        "name": "connections",
        "plural": true,
        "selections": [
          (v0/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tool",
            "storageKey": null
          },
          {
            "alias": null,
            "args": [
              {
                "kind": "Literal",
                "name": "first",
                "value": 5
              }
            ],
            "concreteType": "AiToolActivity",
            "kind": "LinkedField",
            "name": "activities",
            "plural": true,
            "selections": [
              (v0/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "occurredAt",
                "storageKey": null
              }
            ],
            "storageKey": "activities(first:5)"
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "DismissedSuggestion",
        "kind": "LinkedField",
        "name": "dismissedSuggestions",
        "plural": true,
        "selections": [
          (v0/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "scope",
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
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "layoutAiToolConnectionsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "layoutAiToolConnectionsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "55bc2fe527b7a0e698a9413fc63de3a6",
    "id": null,
    "metadata": {},
    "name": "layoutAiToolConnectionsQuery",
    "operationKind": "query",
    "text": "query layoutAiToolConnectionsQuery {\n  aiToolConnections {\n    connections {\n      id\n      tool\n      activities(first: 5) {\n        id\n        occurredAt\n      }\n    }\n    dismissedSuggestions {\n      id\n      scope\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "4ce8223f42f94159927ba6cef3ecb781";

export default node;
