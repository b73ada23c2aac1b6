/**
 * @generated SignedSource<<ea41dfe9a3c196119dabebfe0be02c11>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlTriggerAiResearchMutation$variables = {
  id: string;
};
export type artifactGraphqlTriggerAiResearchMutation$data = {
  readonly triggerWebSearchResearch: {
    readonly contentMarkdown: string | null | undefined;
    readonly error: string | null | undefined;
    readonly id: string;
    readonly model: string | null | undefined;
    readonly origin: string | null | undefined;
    readonly query: string | null | undefined;
    readonly searchedAt: string | null | undefined;
    readonly sources: ReadonlyArray<{
      readonly title: string | null | undefined;
      readonly type: string | null | undefined;
      readonly url: string | null | undefined;
    }> | null | undefined;
    readonly status: string | null | undefined;
    readonly title: string | null | undefined;
  } | null | undefined;
};
export type artifactGraphqlTriggerAiResearchMutation = {
  response: artifactGraphqlTriggerAiResearchMutation$data;
  variables: artifactGraphqlTriggerAiResearchMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "WebSearch",
    "kind": "LinkedField",
    "name": "triggerWebSearchResearch",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "query",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "contentMarkdown",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "searchedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "model",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "origin",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "error",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WebSearchSource",
        "kind": "LinkedField",
        "name": "sources",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "type",
            "storageKey": null
          },
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "url",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlTriggerAiResearchMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlTriggerAiResearchMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "ba6a21a258e6d443df7b3182680b44e5",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlTriggerAiResearchMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlTriggerAiResearchMutation(\n  $id: ID!\n) {\n  triggerWebSearchResearch(id: $id) {\n    id\n    title\n    query\n    contentMarkdown\n    status\n    searchedAt\n    model\n    origin\n    error\n    sources {\n      type\n      title\n      url\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "931869fced170d48dc01fb5857b13dcf";

export default node;
