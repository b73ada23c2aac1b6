/**
 * @generated SignedSource<<2bca3d4c9cb7f16311f37e71aaa39401>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type ToggleTarvelMessageReactionInput = {
  customReactionName?: string | null | undefined;
  emojiNative?: string | null | undefined;
  kind: string;
  messageId: string;
};
export type tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation$variables = {
  input: ToggleTarvelMessageReactionInput;
};
export type tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation$data = {
  readonly toggleTarvelMessageReaction: {
    readonly createdAt: string;
    readonly id: string;
    readonly reactions: ReadonlyArray<{
      readonly count: number;
      readonly customReactionFileId: string | null | undefined;
      readonly customReactionImageUrl: string | null | undefined;
      readonly customReactionName: string | null | undefined;
      readonly emojiNative: string | null | undefined;
      readonly hasReacted: boolean | null | undefined;
      readonly key: string;
      readonly kind: string;
      readonly users: ReadonlyArray<{
        readonly displayName: string | null | undefined;
        readonly handle: string | null | undefined;
        readonly id: string;
      }>;
    }> | null | undefined;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation = {
  response: tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation$data;
  variables: tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "TarvelMessage",
    "kind": "LinkedField",
    "name": "toggleTarvelMessageReaction",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelReactionGroup",
        "kind": "LinkedField",
        "name": "reactions",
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
            "name": "count",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelReactionUser",
            "kind": "LinkedField",
            "name": "users",
            "plural": true,
            "selections": [
              (v1/*:: as any*/),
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
                "name": "handle",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "hasReacted",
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
    "name": "tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "028a9ac4773e656a2816d91530c6c988",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation(\n  $input: ToggleTarvelMessageReactionInput!\n) {\n  toggleTarvelMessageReaction(input: $input) {\n    id\n    createdAt\n    reactions {\n      key\n      kind\n      emojiNative\n      customReactionName\n      customReactionFileId\n      customReactionImageUrl\n      count\n      users {\n        id\n        displayName\n        handle\n      }\n      hasReacted\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "cde4f3e69212b7d3de9efbcf65a05f88";

export default node;
