/**
 * @generated SignedSource<<0710f93342db00fcb81cca09fd59ac44>>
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
export type meetingPageToggleTarvelMessageReactionMutation$variables = {
  input: ToggleTarvelMessageReactionInput;
};
export type meetingPageToggleTarvelMessageReactionMutation$data = {
  readonly toggleTarvelMessageReaction: {
    readonly actor: {
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly handle: string | null | undefined;
      readonly id: string;
      readonly presenceStatus: string | null | undefined;
    } | null | undefined;
    readonly actorUserId: string | null | undefined;
    readonly attachments: ReadonlyArray<{
      readonly contentType: string | null | undefined;
      readonly filename: string | null | undefined;
      readonly id: string;
      readonly semanticMetadata: {
        readonly description: string | null | undefined;
        readonly extractedTextPreview: string | null | undefined;
        readonly generatedAt: string | null | undefined;
        readonly modality: string | null | undefined;
      } | null | undefined;
      readonly sizeBytes: number | null | undefined;
      readonly url: string | null | undefined;
    }> | null | undefined;
    readonly clientMessageId: string | null | undefined;
    readonly closedAt: string | null | undefined;
    readonly createdAt: string;
    readonly deletedAt: string | null | undefined;
    readonly editedAt: string | null | undefined;
    readonly editedByUserId: string | null | undefined;
    readonly externalActor: {
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly externalHandle: string | null | undefined;
      readonly homeWorkspace: string | null | undefined;
      readonly homeWorkspaceBusinessName: string | null | undefined;
      readonly id: string;
    } | null | undefined;
    readonly guestDisplayName: string | null | undefined;
    readonly id: string;
    readonly parentMessageId: string | null | undefined;
    readonly payload: unknown | null | undefined;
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
    readonly readState: {
      readonly channelAnchorRootMessageId: string | null | undefined;
      readonly unreadActivityCount: number | null | undefined;
      readonly unreadMainCount: number | null | undefined;
      readonly unreadThreadReplyCount: number | null | undefined;
    } | null | undefined;
    readonly replyCount: number | null | undefined;
    readonly threadReadState: {
      readonly firstUnreadReplyId: string | null | undefined;
      readonly unreadReplyCount: number | null | undefined;
    } | null | undefined;
    readonly threadTitle: string | null | undefined;
    readonly type: string;
    readonly viewerCanCloseThread: boolean | null | undefined;
    readonly viewerCanDelete: boolean | null | undefined;
    readonly viewerCanEdit: boolean | null | undefined;
    readonly viewerCanRenameThread: boolean | null | undefined;
    readonly workflowExecutionLog: {
      readonly status: string;
      readonly steps: ReadonlyArray<unknown>;
    } | null | undefined;
    readonly workstreamAvatarSummary: unknown | null | undefined;
    readonly workstreamId: string | null | undefined;
    readonly workstreamQuestion: {
      readonly question: {
        readonly answerText: string | null | undefined;
        readonly answeredAt: string | null | undefined;
        readonly answeredBy: {
          readonly displayName: string | null | undefined;
          readonly id: string;
        } | null | undefined;
        readonly answeredByUserId: string | null | undefined;
        readonly id: string;
        readonly question: string;
        readonly rationale: string | null | undefined;
        readonly status: string;
        readonly suggestedAnswers: ReadonlyArray<string> | null | undefined;
      };
      readonly workstreamId: string;
      readonly workstreamName: string | null | undefined;
    } | null | undefined;
  } | null | undefined;
};
export type meetingPageToggleTarvelMessageReactionMutation = {
  response: meetingPageToggleTarvelMessageReactionMutation$data;
  variables: meetingPageToggleTarvelMessageReactionMutation$variables;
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
  "name": "handle",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "avatarUrl",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "workstreamId",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v7 = [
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
        "name": "clientMessageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "type",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "payload",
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
        "name": "actorUserId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "User",
        "kind": "LinkedField",
        "name": "actor",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          (v3/*:: as any*/),
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "presenceStatus",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelMessageExternalActor",
        "kind": "LinkedField",
        "name": "externalActor",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "externalHandle",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "homeWorkspace",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "homeWorkspaceBusinessName",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "guestDisplayName",
        "storageKey": null
      },
      (v5/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "workstreamAvatarSummary",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "parentMessageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "replyCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "threadTitle",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "closedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "deletedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "editedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "editedByUserId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanEdit",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanDelete",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanRenameThread",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanCloseThread",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkflowExecutionLog",
        "kind": "LinkedField",
        "name": "workflowExecutionLog",
        "plural": false,
        "selections": [
          (v6/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "steps",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelMessageAttachment",
        "kind": "LinkedField",
        "name": "attachments",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "filename",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "contentType",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sizeBytes",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "url",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelAttachmentSemanticMetadata",
            "kind": "LinkedField",
            "name": "semanticMetadata",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "modality",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "description",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "extractedTextPreview",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "generatedAt",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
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
              (v2/*:: as any*/),
              (v3/*:: as any*/)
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
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelWorkstreamQuestion",
        "kind": "LinkedField",
        "name": "workstreamQuestion",
        "plural": false,
        "selections": [
          (v5/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "workstreamName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "WorkstreamQuestionDetail",
            "kind": "LinkedField",
            "name": "question",
            "plural": false,
            "selections": [
              (v1/*:: as any*/),
              (v6/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "question",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "rationale",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "suggestedAnswers",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "answerText",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "answeredAt",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "answeredByUserId",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "WorkstreamQuestionAnswerer",
                "kind": "LinkedField",
                "name": "answeredBy",
                "plural": false,
                "selections": [
                  (v1/*:: as any*/),
                  (v2/*:: as any*/)
                ],
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelChatReadState",
        "kind": "LinkedField",
        "name": "readState",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "unreadMainCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "unreadThreadReplyCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "unreadActivityCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "channelAnchorRootMessageId",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelThreadReadState",
        "kind": "LinkedField",
        "name": "threadReadState",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "unreadReplyCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "firstUnreadReplyId",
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
    "name": "meetingPageToggleTarvelMessageReactionMutation",
    "selections": (v7/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "meetingPageToggleTarvelMessageReactionMutation",
    "selections": (v7/*:: as any*/)
  },
  "params": {
    "cacheID": "bc7f5f09342aea23116c6ba306f77cbe",
    "id": null,
    "metadata": {},
    "name": "meetingPageToggleTarvelMessageReactionMutation",
    "operationKind": "mutation",
    "text": "mutation meetingPageToggleTarvelMessageReactionMutation(\n  $input: ToggleTarvelMessageReactionInput!\n) {\n  toggleTarvelMessageReaction(input: $input) {\n    id\n    clientMessageId\n    type\n    payload\n    createdAt\n    actorUserId\n    actor {\n      id\n      displayName\n      handle\n      avatarUrl\n      presenceStatus\n    }\n    externalActor {\n      id\n      displayName\n      avatarUrl\n      externalHandle\n      homeWorkspace\n      homeWorkspaceBusinessName\n    }\n    guestDisplayName\n    workstreamId\n    workstreamAvatarSummary\n    parentMessageId\n    replyCount\n    threadTitle\n    closedAt\n    deletedAt\n    editedAt\n    editedByUserId\n    viewerCanEdit\n    viewerCanDelete\n    viewerCanRenameThread\n    viewerCanCloseThread\n    workflowExecutionLog {\n      status\n      steps\n    }\n    attachments {\n      id\n      filename\n      contentType\n      sizeBytes\n      url\n      semanticMetadata {\n        modality\n        description\n        extractedTextPreview\n        generatedAt\n      }\n    }\n    reactions {\n      key\n      kind\n      emojiNative\n      customReactionName\n      customReactionFileId\n      customReactionImageUrl\n      count\n      users {\n        id\n        displayName\n        handle\n      }\n      hasReacted\n    }\n    workstreamQuestion {\n      workstreamId\n      workstreamName\n      question {\n        id\n        status\n        question\n        rationale\n        suggestedAnswers\n        answerText\n        answeredAt\n        answeredByUserId\n        answeredBy {\n          id\n          displayName\n        }\n      }\n    }\n    readState {\n      unreadMainCount\n      unreadThreadReplyCount\n      unreadActivityCount\n      channelAnchorRootMessageId\n    }\n    threadReadState {\n      unreadReplyCount\n      firstUnreadReplyId\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "975405b7c799a4547e9b74b50b8aa2ff";

export default node;
