/**
 * @generated SignedSource<<42cf231df51d510f508bc7dd174b45c2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugDataOperationsTarvelReactionMetadataQuery$variables = {
  accountId: string;
};
export type tarvelSlugDataOperationsTarvelReactionMetadataQuery$data = {
  readonly reactionTypes: ReadonlyArray<{
    readonly aliases: ReadonlyArray<string> | null | undefined;
    readonly id: string;
    readonly imageUrl: string | null | undefined;
    readonly name: string;
  }>;
  readonly viewerReactionShortcuts: ReadonlyArray<{
    readonly customReactionFileId: string | null | undefined;
    readonly customReactionImageUrl: string | null | undefined;
    readonly customReactionName: string | null | undefined;
    readonly emojiNative: string | null | undefined;
    readonly key: string;
    readonly kind: string;
    readonly lastUsedAt: string | null | undefined;
    readonly useCount: number | null | undefined;
  }>;
};
export type tarvelSlugDataOperationsTarvelReactionMetadataQuery = {
  response: tarvelSlugDataOperationsTarvelReactionMetadataQuery$data;
  variables: tarvelSlugDataOperationsTarvelReactionMetadataQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  }
],
v1 = {
  "kind": "Variable",
  "name": "accountId",
  "variableName": "accountId"
},
v2 = [
  {
    "alias": null,
    "args": [
      (v1/*:: as any*/)
    ],
    "concreteType": "CustomReactionType",
    "kind": "LinkedField",
    "name": "reactionTypes",
    "plural": true,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "name",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "aliases",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "imageUrl",
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": [
      (v1/*:: as any*/),
      {
        "kind": "Literal",
        "name": "limit",
        "value": 5
      }
    ],
    "concreteType": "ReactionShortcut",
    "kind": "LinkedField",
    "name": "viewerReactionShortcuts",
    "plural": true,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "key",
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
        "name": "customReactionFileId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "customReactionImageUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "useCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastUsedAt",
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
    "name": "tarvelSlugDataOperationsTarvelReactionMetadataQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugDataOperationsTarvelReactionMetadataQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "88c95b94542608be58d4d186771d01f6",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugDataOperationsTarvelReactionMetadataQuery",
    "operationKind": "query",
    "text": "query tarvelSlugDataOperationsTarvelReactionMetadataQuery(\n  $accountId: ID!\n) {\n  reactionTypes(accountId: $accountId) {\n    id\n    name\n    aliases\n    imageUrl\n  }\n  viewerReactionShortcuts(accountId: $accountId, limit: 5) {\n    key\n    kind\n    emojiNative\n    customReactionName\n    customReactionFileId\n    customReactionImageUrl\n    useCount\n    lastUsedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "c60679464ed9c76a0343ea4c38a4c674";

export default node;
