/**
 * @generated SignedSource<<ef8f7025bf0e67818049adf63cc7bf10>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlUpdateWebSearchMutation$variables = {
  id: string;
  query?: string | null | undefined;
  title?: string | null | undefined;
};
export type artifactGraphqlUpdateWebSearchMutation$data = {
  readonly updateWebSearch: {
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
export type artifactGraphqlUpdateWebSearchMutation = {
  response: artifactGraphqlUpdateWebSearchMutation$data;
  variables: artifactGraphqlUpdateWebSearchMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "query"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "title"
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "query",
        "variableName": "query"
      },
      {
        "kind": "Variable",
        "name": "title",
        "variableName": "title"
      }
    ],
    "concreteType": "WebSearch",
    "kind": "LinkedField",
    "name": "updateWebSearch",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
      (v3/*:: as any*/),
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
          (v3/*:: as any*/),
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlUpdateWebSearchMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlUpdateWebSearchMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "a042efcb58b8945ce117ce4cfdd25f36",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlUpdateWebSearchMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlUpdateWebSearchMutation(\n  $id: ID!\n  $title: String\n  $query: String\n) {\n  updateWebSearch(id: $id, title: $title, query: $query) {\n    id\n    title\n    query\n    contentMarkdown\n    status\n    searchedAt\n    model\n    origin\n    error\n    sources {\n      type\n      title\n      url\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "ac8795ae478ab28e6f2b8e1007994988";

export default node;
