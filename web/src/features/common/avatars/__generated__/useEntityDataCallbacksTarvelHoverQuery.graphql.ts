/**
 * @generated SignedSource<<5305ee93b5d73674cad7fda98ead9853>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksTarvelHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksTarvelHoverQuery$data = {
  readonly tarvel: {
    readonly color: string | null | undefined;
    readonly displayColor: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly hostAccountName: string | null | undefined;
    readonly iconReaction: {
      readonly customReactionImageUrl: string | null | undefined;
      readonly customReactionName: string | null | undefined;
      readonly emojiNative: string | null | undefined;
      readonly kind: string | null | undefined;
    } | null | undefined;
    readonly id: string;
    readonly isProtected: boolean | null | undefined;
    readonly lastMessagePreview: string | null | undefined;
    readonly memberCount: number | null | undefined;
    readonly name: string;
    readonly shareMode: string | null | undefined;
    readonly side: string | null | undefined;
    readonly visibility: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksTarvelHoverQuery = {
  response: useEntityDataCallbacksTarvelHoverQuery$data;
  variables: useEntityDataCallbacksTarvelHoverQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "Tarvel",
    "kind": "LinkedField",
    "name": "tarvel",
    "plural": false,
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
        "name": "displayName",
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
      },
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
        "name": "isProtected",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "shareMode",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "side",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "hostAccountName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "memberCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastMessagePreview",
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
    "name": "useEntityDataCallbacksTarvelHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksTarvelHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "8e118209723a1ac8087c2dd424dd61d7",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksTarvelHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksTarvelHoverQuery(\n  $id: ID!\n) {\n  tarvel(id: $id) {\n    id\n    name\n    displayName\n    displayColor\n    color\n    iconReaction {\n      kind\n      emojiNative\n      customReactionName\n      customReactionImageUrl\n    }\n    visibility\n    isProtected\n    shareMode\n    side\n    hostAccountName\n    memberCount\n    lastMessagePreview\n  }\n}\n"
  }
};
})();

(node as any).hash = "537a727b0bbf6b415215fc148d5d1c0a";

export default node;
