/**
 * @generated SignedSource<<0cce949fe0b9344f46ae2574d8a86575>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateItemReactionInput = {
  customReactionName?: string | null | undefined;
  emojiNative?: string | null | undefined;
  itemId: string;
  itemType: string;
  kind?: string | null | undefined;
};
export type useItemReactionUpdateMutation$variables = {
  input: UpdateItemReactionInput;
};
export type useItemReactionUpdateMutation$data = {
  readonly updateItemReaction: {
    readonly iconReaction: {
      readonly customReactionFileId: string | null | undefined;
      readonly customReactionImageUrl: string | null | undefined;
      readonly customReactionName: string | null | undefined;
      readonly emojiNative: string | null | undefined;
      readonly kind: string | null | undefined;
    } | null | undefined;
    readonly itemId: string;
    readonly itemType: string;
  } | null | undefined;
};
export type useItemReactionUpdateMutation = {
  response: useItemReactionUpdateMutation$data;
  variables: useItemReactionUpdateMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "ItemReaction",
    "kind": "LinkedField",
    "name": "updateItemReaction",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "itemType",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "itemId",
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
            "name": "customReactionFileId",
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
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useItemReactionUpdateMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useItemReactionUpdateMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "618c68fc959d77a4729c6d0cfc3f4fb1",
    "id": null,
    "metadata": {},
    "name": "useItemReactionUpdateMutation",
    "operationKind": "mutation",
    "text": "mutation useItemReactionUpdateMutation(\n  $input: UpdateItemReactionInput!\n) {\n  updateItemReaction(input: $input) {\n    itemType\n    itemId\n    iconReaction {\n      kind\n      emojiNative\n      customReactionName\n      customReactionFileId\n      customReactionImageUrl\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "5702a675730f02829db710a9ec0cc776";

export default node;
