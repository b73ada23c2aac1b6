/**
 * @generated SignedSource<<50cc4cafe1b89867e7ae2dee648cf976>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutWorkspaceCommandSearchQuery$variables = {
  accountId: string;
  includeArtifacts: boolean;
  includeMessages: boolean;
  includeTarvels: boolean;
  messageQuery: string;
  query?: string | null | undefined;
};
export type layoutWorkspaceCommandSearchQuery$data = {
  readonly autocompleteUsers: ReadonlyArray<{
    readonly avatarUrl: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly email: string | null | undefined;
    readonly id: string;
  }>;
  readonly commandPaletteLibrary?: ReadonlyArray<{
    readonly appPresentation: string | null | undefined;
    readonly artifactId: string;
    readonly artifactType: string;
    readonly id: string;
    readonly tarvelName: string | null | undefined;
    readonly title: string;
  }>;
  readonly tarvelMessageSearch?: ReadonlyArray<{
    readonly id: string;
    readonly match: string;
    readonly snippet: string | null | undefined;
    readonly tarvelName: string | null | undefined;
    readonly threadRootMessageId: string | null | undefined;
    readonly title: string;
  }>;
  readonly tarvels?: ReadonlyArray<{
    readonly color: string | null | undefined;
    readonly displayColor: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly iconReaction: {
      readonly customReactionImageUrl: string | null | undefined;
      readonly customReactionName: string | null | undefined;
      readonly emojiNative: string | null | undefined;
      readonly kind: string | null | undefined;
    } | null | undefined;
    readonly id: string;
    readonly name: string;
    readonly visibility: string | null | undefined;
  }>;
};
export type layoutWorkspaceCommandSearchQuery = {
  response: layoutWorkspaceCommandSearchQuery$data;
  variables: layoutWorkspaceCommandSearchQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "accountId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "includeArtifacts"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "includeMessages"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "includeTarvels"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "messageQuery"
},
v5 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "query"
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v8 = {
  "kind": "Variable",
  "name": "accountId",
  "variableName": "accountId"
},
v9 = {
  "kind": "Variable",
  "name": "query",
  "variableName": "messageQuery"
},
v10 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v11 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelName",
  "storageKey": null
},
v12 = [
  {
    "condition": "includeTarvels",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Literal",
            "name": "first",
            "value": 100
          }
        ],
        "concreteType": "Tarvel",
        "kind": "LinkedField",
        "name": "tarvels",
        "plural": true,
        "selections": [
          (v6/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "name",
            "storageKey": null
          },
          (v7/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "visibility",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "displayColor",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "color",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "IconReaction",
            "kind": "LinkedField",
            "name": "iconReaction",
            "plural": false,
            "selections": [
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
                "name": "emojiNative",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "customReactionName",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "customReactionImageUrl",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": "tarvels(first:100)"
      }
    ]
  },
  {
    "condition": "includeArtifacts",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          (v8/*:: as any*/),
          {
            "kind": "Literal",
            "name": "first",
            "value": 20
          },
          (v9/*:: as any*/)
        ],
        "concreteType": "CommandPaletteLibraryItem",
        "kind": "LinkedField",
        "name": "commandPaletteLibrary",
        "plural": true,
        "selections": [
          (v6/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "artifactId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "artifactType",
            "storageKey": null
          },
          (v10/*:: as any*/),
          (v11/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "appPresentation",
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ]
  },
  {
    "condition": "includeMessages",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          (v8/*:: as any*/),
          {
            "kind": "Literal",
            "name": "first",
            "value": 10
          },
          (v9/*:: as any*/)
        ],
        "concreteType": "TarvelMessageSearchHit",
        "kind": "LinkedField",
        "name": "tarvelMessageSearch",
        "plural": true,
        "selections": [
          (v6/*:: as any*/),
          (v10/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "snippet",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "match",
            "storageKey": null
          },
          (v11/*:: as any*/),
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
    ]
  },
  {
    "alias": null,
    "args": [
      (v8/*:: as any*/),
      {
        "kind": "Literal",
        "name": "limit",
        "value": 8
      },
      {
        "kind": "Variable",
        "name": "query",
        "variableName": "query"
      }
    ],
    "concreteType": "AutocompleteUser",
    "kind": "LinkedField",
    "name": "autocompleteUsers",
    "plural": true,
    "selections": [
      (v6/*:: as any*/),
      (v7/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "email",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "avatarUrl",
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
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v4/*:: as any*/),
      (v5/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "layoutWorkspaceCommandSearchQuery",
    "selections": (v12/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v5/*:: as any*/),
      (v4/*:: as any*/),
      (v1/*:: as any*/),
      (v3/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "layoutWorkspaceCommandSearchQuery",
    "selections": (v12/*:: as any*/)
  },
  "params": {
    "cacheID": "bd8d36e359eda524138f404448173d4e",
    "id": null,
    "metadata": {},
    "name": "layoutWorkspaceCommandSearchQuery",
    "operationKind": "query",
    "text": "query layoutWorkspaceCommandSearchQuery(\n  $accountId: ID!\n  $query: String\n  $messageQuery: String!\n  $includeArtifacts: Boolean!\n  $includeTarvels: Boolean!\n  $includeMessages: Boolean!\n) {\n  tarvels(first: 100) @include(if: $includeTarvels) {\n    id\n    name\n    displayName\n    visibility\n    displayColor\n    color\n    iconReaction {\n      kind\n      emojiNative\n      customReactionName\n      customReactionImageUrl\n    }\n  }\n  commandPaletteLibrary(accountId: $accountId, query: $messageQuery, first: 20) @include(if: $includeArtifacts) {\n    id\n    artifactId\n    artifactType\n    title\n    tarvelName\n    appPresentation\n  }\n  tarvelMessageSearch(accountId: $accountId, query: $messageQuery, first: 10) @include(if: $includeMessages) {\n    id\n    title\n    snippet\n    match\n    tarvelName\n    threadRootMessageId\n  }\n  autocompleteUsers(accountId: $accountId, query: $query, limit: 8) {\n    id\n    displayName\n    email\n    avatarUrl\n  }\n}\n"
  }
};
})();

(node as any).hash = "bb666b978bf5c6e55c4fd51650d8ee39";

export default node;
