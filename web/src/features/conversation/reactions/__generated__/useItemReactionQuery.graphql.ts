/**
 * @generated SignedSource<<016c9ed0aefa3b4d0378eafe3828e0e9>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useItemReactionQuery$variables = {
  itemId: string;
  itemType: string;
};
export type useItemReactionQuery$data = {
  readonly itemReaction: {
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
export type useItemReactionQuery = {
  response: useItemReactionQuery$data;
  variables: useItemReactionQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "itemId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "itemType"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "itemId",
        "variableName": "itemId"
      },
      {
        "kind": "Variable",
        "name": "itemType",
        "variableName": "itemType"
      }
    ],
    "concreteType": "ItemReaction",
    "kind": "LinkedField",
    "name": "itemReaction",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useItemReactionQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useItemReactionQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "35822a5c872cfa05dbcdcad5e239202f",
    "id": null,
    "metadata": {},
    "name": "useItemReactionQuery",
    "operationKind": "query",
    "text": "query useItemReactionQuery(\n  $itemType: String!\n  $itemId: ID!\n) {\n  itemReaction(itemType: $itemType, itemId: $itemId) {\n    itemType\n    itemId\n    iconReaction {\n      kind\n      emojiNative\n      customReactionName\n      customReactionFileId\n      customReactionImageUrl\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "86011464431ce388a03e4102551ecbf0";

export default node;
