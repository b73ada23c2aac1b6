/**
 * @generated SignedSource<<c3b4fd1ee229a2cc3918f9b5c669b723>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelsTarvelsDirectoryQuery$variables = Record<PropertyKey, never>;
export type tarvelsTarvelsDirectoryQuery$data = {
  readonly tarvelDirectory: ReadonlyArray<{
    readonly archivedAt: string | null | undefined;
    readonly color: string | null | undefined;
    readonly createdAt: string | null | undefined;
    readonly displayColor: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly iconReaction: {
      readonly customReactionImageUrl: string | null | undefined;
      readonly customReactionName: string | null | undefined;
      readonly emojiNative: string | null | undefined;
      readonly kind: string | null | undefined;
    } | null | undefined;
    readonly id: string;
    readonly isMember: boolean | null | undefined;
    readonly isProtected: boolean | null | undefined;
    readonly lastActivityAt: string | null | undefined;
    readonly lastMessagePreview: string | null | undefined;
    readonly memberCount: number | null | undefined;
    readonly memberOrderIndex: number | null | undefined;
    readonly memberPreview: ReadonlyArray<{
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly handle: string | null | undefined;
      readonly userId: string | null | undefined;
    }> | null | undefined;
    readonly name: string;
    readonly participatingWorkspaces: ReadonlyArray<{
      readonly businessName: string | null | undefined;
      readonly logoUrl: string | null | undefined;
      readonly slug: string | null | undefined;
      readonly workspaceId: string | null | undefined;
    }> | null | undefined;
    readonly recentActivity: ReadonlyArray<number> | null | undefined;
    readonly routeName: string | null | undefined;
    readonly shareMode: string | null | undefined;
    readonly side: string | null | undefined;
    readonly unreadCount: number | null | undefined;
    readonly updatedAt: string | null | undefined;
    readonly visibility: string | null | undefined;
  }> | null | undefined;
};
export type tarvelsTarvelsDirectoryQuery = {
  response: tarvelsTarvelsDirectoryQuery$data;
  variables: tarvelsTarvelsDirectoryQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v1 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "Tarvel",
    "kind": "LinkedField",
    "name": "tarvelDirectory",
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
      (v0/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "routeName",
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
        "name": "createdAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "updatedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "archivedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isMember",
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
        "concreteType": "TarvelMemberPreview",
        "kind": "LinkedField",
        "name": "memberPreview",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "userId",
            "storageKey": null
          },
          (v0/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "handle",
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "recentActivity",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastActivityAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastMessagePreview",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "unreadCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "memberOrderIndex",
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
        "concreteType": "TarvelParticipatingWorkspace",
        "kind": "LinkedField",
        "name": "participatingWorkspaces",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "workspaceId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "slug",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "businessName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "logoUrl",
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
    "name": "tarvelsTarvelsDirectoryQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "tarvelsTarvelsDirectoryQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "1d5fd356125fca37ff7abc37f35a2b4a",
    "id": null,
    "metadata": {},
    "name": "tarvelsTarvelsDirectoryQuery",
    "operationKind": "query",
    "text": "query tarvelsTarvelsDirectoryQuery {\n  tarvelDirectory {\n    id\n    name\n    displayName\n    routeName\n    displayColor\n    color\n    iconReaction {\n      kind\n      emojiNative\n      customReactionName\n      customReactionImageUrl\n    }\n    visibility\n    isProtected\n    createdAt\n    updatedAt\n    archivedAt\n    isMember\n    memberCount\n    memberPreview {\n      userId\n      displayName\n      handle\n      avatarUrl\n    }\n    recentActivity\n    lastActivityAt\n    lastMessagePreview\n    unreadCount\n    memberOrderIndex\n    shareMode\n    side\n    participatingWorkspaces {\n      workspaceId\n      slug\n      businessName\n      logoUrl\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "f402d99202668d216a2141d3d9123286";

export default node;
