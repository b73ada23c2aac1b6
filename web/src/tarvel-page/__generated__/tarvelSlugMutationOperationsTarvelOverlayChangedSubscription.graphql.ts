/**
 * @generated SignedSource<<c63c4ccbb9375fb2eb7343e67ca7ad99>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsTarvelOverlayChangedSubscription$variables = {
  accountId: string;
  tarvelId: string;
};
export type tarvelSlugMutationOperationsTarvelOverlayChangedSubscription$data = {
  readonly tarvelOverlayChanged: {
    readonly archivedForSide: boolean | null | undefined;
    readonly color: string | null | undefined;
    readonly icon: string | null | undefined;
    readonly iconReaction: {
      readonly customReactionFileId: string | null | undefined;
      readonly customReactionImageUrl: string | null | undefined;
      readonly customReactionName: string | null | undefined;
      readonly emojiNative: string | null | undefined;
      readonly kind: string | null | undefined;
    } | null | undefined;
    readonly sidebarName: string | null | undefined;
    readonly tarvelId: string;
  };
};
export type tarvelSlugMutationOperationsTarvelOverlayChangedSubscription = {
  response: tarvelSlugMutationOperationsTarvelOverlayChangedSubscription$data;
  variables: tarvelSlugMutationOperationsTarvelOverlayChangedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelDisplayOverlay",
    "kind": "LinkedField",
    "name": "tarvelOverlayChanged",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "sidebarName",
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
        "kind": "ScalarField",
        "name": "icon",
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "archivedForSide",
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
    "name": "tarvelSlugMutationOperationsTarvelOverlayChangedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsTarvelOverlayChangedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "364a87c5d3896793bd7f6879ccd8c65b",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsTarvelOverlayChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription tarvelSlugMutationOperationsTarvelOverlayChangedSubscription(\n  $accountId: ID!\n  $tarvelId: ID!\n) {\n  tarvelOverlayChanged(accountId: $accountId, tarvelId: $tarvelId) {\n    tarvelId\n    sidebarName\n    color\n    icon\n    iconReaction {\n      kind\n      emojiNative\n      customReactionName\n      customReactionFileId\n      customReactionImageUrl\n    }\n    archivedForSide\n  }\n}\n"
  }
};
})();

(node as any).hash = "8ab8b01a9cab9ad5ccc033f1f9e45f29";

export default node;
