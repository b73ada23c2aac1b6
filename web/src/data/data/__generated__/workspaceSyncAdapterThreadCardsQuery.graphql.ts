/**
 * @generated SignedSource<<e560cc2bf069c3ed1d44fce7901218ec>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceSyncAdapterThreadCardsQuery$variables = {
  rootMessageIds: ReadonlyArray<string>;
  tarvelId: string;
};
export type workspaceSyncAdapterThreadCardsQuery$data = {
  readonly tarvelThreadCards: ReadonlyArray<{
    readonly cardMetadata: {
      readonly activityCount: number | null | undefined;
      readonly attachedWorkstreamCount: number | null | undefined;
      readonly chatMessageCount: number | null | undefined;
      readonly container: {
        readonly color: string | null | undefined;
        readonly icon: string | null | undefined;
        readonly iconReaction: {
          readonly customReactionFileId: string | null | undefined;
          readonly customReactionImageUrl: string | null | undefined;
          readonly customReactionName: string | null | undefined;
          readonly emojiNative: string | null | undefined;
          readonly kind: string | null | undefined;
        } | null | undefined;
        readonly kind: string | null | undefined;
        readonly name: string | null | undefined;
        readonly visibility: string | null | undefined;
      } | null | undefined;
      readonly importedThread: {
        readonly latestMessage: {
          readonly id: string;
          readonly preview: string | null | undefined;
          readonly senderLabel: string | null | undefined;
          readonly sentAt: string | null | undefined;
        } | null | undefined;
        readonly messageCount: number | null | undefined;
        readonly providerLabel: string | null | undefined;
        readonly providerType: string | null | undefined;
      } | null | undefined;
      readonly lastActivityActor: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly handle: string | null | undefined;
        readonly presenceStatus: string | null | undefined;
        readonly userId: string | null | undefined;
      } | null | undefined;
      readonly lastActivityAt: string | null | undefined;
      readonly lastActivityPreview: string | null | undefined;
      readonly participantMarks: ReadonlyArray<{
        readonly kind: string | null | undefined;
        readonly user: {
          readonly avatarUrl: string | null | undefined;
          readonly displayName: string | null | undefined;
          readonly handle: string | null | undefined;
          readonly presenceStatus: string | null | undefined;
          readonly userId: string | null | undefined;
        } | null | undefined;
        readonly workstreamAvatar: {
          readonly activeUntil: string | null | undefined;
          readonly liveness: string | null | undefined;
          readonly majorityItemKind: string | null | undefined;
          readonly originatingAi: string | null | undefined;
          readonly touchedItemCount: number | null | undefined;
          readonly workstreamClass: string | null | undefined;
        } | null | undefined;
        readonly workstreamId: string | null | undefined;
        readonly workstreamOwner: {
          readonly avatarUrl: string | null | undefined;
          readonly displayName: string | null | undefined;
          readonly handle: string | null | undefined;
          readonly presenceStatus: string | null | undefined;
          readonly userId: string | null | undefined;
        } | null | undefined;
      }> | null | undefined;
      readonly participants: ReadonlyArray<{
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly handle: string | null | undefined;
        readonly presenceStatus: string | null | undefined;
        readonly userId: string | null | undefined;
      }> | null | undefined;
      readonly primaryActor: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly handle: string | null | undefined;
        readonly presenceStatus: string | null | undefined;
        readonly userId: string | null | undefined;
      } | null | undefined;
      readonly title: string | null | undefined;
      readonly unreadAiMessageCount: number | null | undefined;
      readonly unreadChatMessageCount: number | null | undefined;
      readonly unreadCount: number | null | undefined;
    } | null | undefined;
    readonly rootMessageId: string;
  }>;
};
export type workspaceSyncAdapterThreadCardsQuery = {
  response: workspaceSyncAdapterThreadCardsQuery$data;
  variables: workspaceSyncAdapterThreadCardsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "rootMessageIds"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "userId",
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
    "name": "handle",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "avatarUrl",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "presenceStatus",
    "storageKey": null
  }
],
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "rootMessageIds",
        "variableName": "rootMessageIds"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelThreadCard",
    "kind": "LinkedField",
    "name": "tarvelThreadCards",
    "plural": true,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "rootMessageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelThreadCardMetadata",
        "kind": "LinkedField",
        "name": "cardMetadata",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "title",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "ActivityActor",
            "kind": "LinkedField",
            "name": "primaryActor",
            "plural": false,
            "selections": (v2/*:: as any*/),
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "ActivityActor",
            "kind": "LinkedField",
            "name": "participants",
            "plural": true,
            "selections": (v2/*:: as any*/),
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelThreadParticipantMark",
            "kind": "LinkedField",
            "name": "participantMarks",
            "plural": true,
            "selections": [
              (v3/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "concreteType": "ActivityActor",
                "kind": "LinkedField",
                "name": "user",
                "plural": false,
                "selections": (v2/*:: as any*/),
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "workstreamId",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "WorkstreamAvatar",
                "kind": "LinkedField",
                "name": "workstreamAvatar",
                "plural": false,
                "selections": [
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "workstreamClass",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "touchedItemCount",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "majorityItemKind",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "originatingAi",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "liveness",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "activeUntil",
                    "storageKey": null
                  }
                ],
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "ActivityActor",
                "kind": "LinkedField",
                "name": "workstreamOwner",
                "plural": false,
                "selections": (v2/*:: as any*/),
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "activityCount",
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
            "name": "chatMessageCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "unreadChatMessageCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "unreadAiMessageCount",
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
            "name": "lastActivityPreview",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "ActivityActor",
            "kind": "LinkedField",
            "name": "lastActivityActor",
            "plural": false,
            "selections": (v2/*:: as any*/),
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelThreadCardContainer",
            "kind": "LinkedField",
            "name": "container",
            "plural": false,
            "selections": [
              (v3/*:: as any*/),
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
                  (v3/*:: as any*/),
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
                "name": "visibility",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "attachedWorkstreamCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "ImportedThread",
            "kind": "LinkedField",
            "name": "importedThread",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "providerType",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "providerLabel",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "messageCount",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "ImportedThreadMessage",
                "kind": "LinkedField",
                "name": "latestMessage",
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
                    "name": "senderLabel",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "preview",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "sentAt",
                    "storageKey": null
                  }
                ],
                "storageKey": null
              }
            ],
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
    "name": "workspaceSyncAdapterThreadCardsQuery",
    "selections": (v4/*:: as any*/),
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
    "name": "workspaceSyncAdapterThreadCardsQuery",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "cd3e2dd10c6bfc6f4b4aec56d7e10981",
    "id": null,
    "metadata": {},
    "name": "workspaceSyncAdapterThreadCardsQuery",
    "operationKind": "query",
    "text": "query workspaceSyncAdapterThreadCardsQuery(\n  $tarvelId: ID!\n  $rootMessageIds: [ID!]!\n) {\n  tarvelThreadCards(tarvelId: $tarvelId, rootMessageIds: $rootMessageIds) {\n    rootMessageId\n    cardMetadata {\n      title\n      primaryActor {\n        userId\n        displayName\n        handle\n        avatarUrl\n        presenceStatus\n      }\n      participants {\n        userId\n        displayName\n        handle\n        avatarUrl\n        presenceStatus\n      }\n      participantMarks {\n        kind\n        user {\n          userId\n          displayName\n          handle\n          avatarUrl\n          presenceStatus\n        }\n        workstreamId\n        workstreamAvatar {\n          workstreamClass\n          touchedItemCount\n          majorityItemKind\n          originatingAi\n          liveness\n          activeUntil\n        }\n        workstreamOwner {\n          userId\n          displayName\n          handle\n          avatarUrl\n          presenceStatus\n        }\n      }\n      activityCount\n      unreadCount\n      chatMessageCount\n      unreadChatMessageCount\n      unreadAiMessageCount\n      lastActivityAt\n      lastActivityPreview\n      lastActivityActor {\n        userId\n        displayName\n        handle\n        avatarUrl\n        presenceStatus\n      }\n      container {\n        kind\n        name\n        color\n        icon\n        iconReaction {\n          kind\n          emojiNative\n          customReactionName\n          customReactionFileId\n          customReactionImageUrl\n        }\n        visibility\n      }\n      attachedWorkstreamCount\n      importedThread {\n        providerType\n        providerLabel\n        messageCount\n        latestMessage {\n          id\n          senderLabel\n          preview\n          sentAt\n        }\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "9011a26d057cf7bcd029b60a1f2e1d54";

export default node;
