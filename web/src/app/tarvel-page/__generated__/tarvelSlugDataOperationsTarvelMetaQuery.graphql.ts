/**
 * @generated SignedSource<<b6c0e6305daf5790bb8b0e0b56ffd556>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugDataOperationsTarvelMetaQuery$variables = {
  name: string;
};
export type tarvelSlugDataOperationsTarvelMetaQuery$data = {
  readonly tarvelByName: {
    readonly admins: ReadonlyArray<{
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly handle: string | null | undefined;
      readonly userId: string | null | undefined;
    }> | null | undefined;
    readonly archivedAt: string | null | undefined;
    readonly codeSources: ReadonlyArray<{
      readonly cloneUrl: string | null | undefined;
      readonly createdAt: string | null | undefined;
      readonly creator: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly id: string;
      } | null | undefined;
      readonly displayName: string;
      readonly id: string;
      readonly isPrimary: boolean | null | undefined;
      readonly provider: string;
      readonly providerRepositoryId: string | null | undefined;
      readonly repositoryFingerprint: string | null | undefined;
      readonly updatedAt: string | null | undefined;
      readonly webUrl: string | null | undefined;
    }> | null | undefined;
    readonly color: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly guestsMayInvite: boolean | null | undefined;
    readonly hiddenDestinations: ReadonlyArray<string> | null | undefined;
    readonly hostTarvelName: string | null | undefined;
    readonly icon: string | null | undefined;
    readonly iconReaction: {
      readonly customReactionFileId: string | null | undefined;
      readonly customReactionImageUrl: string | null | undefined;
      readonly customReactionName: string | null | undefined;
      readonly emojiNative: string | null | undefined;
      readonly kind: string | null | undefined;
    } | null | undefined;
    readonly id: string;
    readonly intentProfile: string | null | undefined;
    readonly isMember: boolean | null | undefined;
    readonly isProtected: boolean | null | undefined;
    readonly memberCount: number | null | undefined;
    readonly name: string;
    readonly overlay: {
      readonly archiveForSide: boolean;
      readonly color: string | null | undefined;
      readonly icon: string | null | undefined;
      readonly sidebarName: string | null | undefined;
      readonly tarvelId: string;
    } | null | undefined;
    readonly routeName: string | null | undefined;
    readonly side: string | null | undefined;
    readonly viewerRole: string | null | undefined;
    readonly visibility: string | null | undefined;
  } | null | undefined;
};
export type tarvelSlugDataOperationsTarvelMetaQuery = {
  response: tarvelSlugDataOperationsTarvelMetaQuery$data;
  variables: tarvelSlugDataOperationsTarvelMetaQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "name"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "color",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "icon",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "avatarUrl",
  "storageKey": null
},
v6 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "name",
        "variableName": "name"
      }
    ],
    "concreteType": "Tarvel",
    "kind": "LinkedField",
    "name": "tarvelByName",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "name",
        "storageKey": null
      },
      (v2/*:: as any*/),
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
        "name": "hostTarvelName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "visibility",
        "storageKey": null
      },
      (v3/*:: as any*/),
      (v4/*:: as any*/),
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
        "name": "archivedAt",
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
        "name": "hiddenDestinations",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "intentProfile",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "guestsMayInvite",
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
        "name": "isMember",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerRole",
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
        "name": "admins",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "userId",
            "storageKey": null
          },
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "handle",
            "storageKey": null
          },
          (v5/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelCodeSource",
        "kind": "LinkedField",
        "name": "codeSources",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "provider",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "providerRepositoryId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "repositoryFingerprint",
            "storageKey": null
          },
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "webUrl",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "cloneUrl",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelCodeSourceCreator",
            "kind": "LinkedField",
            "name": "creator",
            "plural": false,
            "selections": [
              (v1/*:: as any*/),
              (v2/*:: as any*/),
              (v5/*:: as any*/)
            ],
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
            "name": "isPrimary",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelOverlay",
        "kind": "LinkedField",
        "name": "overlay",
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
          (v3/*:: as any*/),
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "archiveForSide",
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
    "name": "tarvelSlugDataOperationsTarvelMetaQuery",
    "selections": (v6/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugDataOperationsTarvelMetaQuery",
    "selections": (v6/*:: as any*/)
  },
  "params": {
    "cacheID": "2faca8ee91bdb01ad47c58798b32d1ef",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugDataOperationsTarvelMetaQuery",
    "operationKind": "query",
    "text": "query tarvelSlugDataOperationsTarvelMetaQuery(\n  $name: String!\n) {\n  tarvelByName(name: $name) {\n    id\n    name\n    displayName\n    routeName\n    hostTarvelName\n    visibility\n    color\n    icon\n    iconReaction {\n      kind\n      emojiNative\n      customReactionName\n      customReactionFileId\n      customReactionImageUrl\n    }\n    archivedAt\n    isProtected\n    hiddenDestinations\n    intentProfile\n    guestsMayInvite\n    side\n    isMember\n    viewerRole\n    memberCount\n    admins {\n      userId\n      displayName\n      handle\n      avatarUrl\n    }\n    codeSources {\n      id\n      provider\n      providerRepositoryId\n      repositoryFingerprint\n      displayName\n      webUrl\n      cloneUrl\n      creator {\n        id\n        displayName\n        avatarUrl\n      }\n      createdAt\n      updatedAt\n      isPrimary\n    }\n    overlay {\n      tarvelId\n      sidebarName\n      color\n      icon\n      archiveForSide\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "eb450b06c35f3d566ecf38b3e5406202";

export default node;
