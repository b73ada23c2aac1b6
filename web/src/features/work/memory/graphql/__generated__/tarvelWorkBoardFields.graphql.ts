/**
 * @generated SignedSource<<34e8ffdd8c4a9dfbbd694f4ac180b11e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
export type TarvelBoardItemKind = "ARTIFACT" | "FILE" | "THREAD" | "%future added value";
import { FragmentRefs } from "relay-runtime";
export type tarvelWorkBoardFields$data = {
  readonly groups: ReadonlyArray<{
    readonly hasMore: boolean;
    readonly isEmpty: boolean;
    readonly sections: ReadonlyArray<{
      readonly completedTaskCount: number;
      readonly doneRows: ReadonlyArray<{
        readonly id: string;
        readonly item: {
          readonly artifact: {
            readonly appPresentation: string | null | undefined;
            readonly type: string;
          } | null | undefined;
          readonly attention: {
            readonly hasOpenAction: boolean;
            readonly primaryAction: {
              readonly kind: string;
            } | null | undefined;
            readonly unread: boolean;
            readonly unreadCount: number;
          };
          readonly closedAt: string | null | undefined;
          readonly contentChangedAt: string | null | undefined;
          readonly file: {
            readonly contentType: string | null | undefined;
            readonly displayName: string;
            readonly filename: string;
            readonly sizeBytes: number | null | undefined;
          } | null | undefined;
          readonly id: string;
          readonly kind: TarvelBoardItemKind;
          readonly pinned: boolean;
          readonly rankAt: string | null | undefined;
          readonly replyCount: number;
          readonly rootMessageId: string | null | undefined;
          readonly title: string;
          readonly workGroupId: string | null | undefined;
        } | null | undefined;
        readonly sourceId: string;
        readonly task: {
          readonly assigneeAvatarUrl: string | null | undefined;
          readonly assigneeName: string | null | undefined;
          readonly completed: boolean;
          readonly deferredUntil: string | null | undefined;
          readonly dueAt: string | null | undefined;
          readonly id: string;
          readonly tags: ReadonlyArray<string>;
          readonly title: string;
          readonly todoListId: string;
        } | null | undefined;
        readonly typeKey: string;
      }>;
      readonly key: string;
      readonly rows: ReadonlyArray<{
        readonly id: string;
        readonly item: {
          readonly artifact: {
            readonly appPresentation: string | null | undefined;
            readonly type: string;
          } | null | undefined;
          readonly attention: {
            readonly hasOpenAction: boolean;
            readonly primaryAction: {
              readonly kind: string;
            } | null | undefined;
            readonly unread: boolean;
            readonly unreadCount: number;
          };
          readonly closedAt: string | null | undefined;
          readonly contentChangedAt: string | null | undefined;
          readonly file: {
            readonly contentType: string | null | undefined;
            readonly displayName: string;
            readonly filename: string;
            readonly sizeBytes: number | null | undefined;
          } | null | undefined;
          readonly id: string;
          readonly kind: TarvelBoardItemKind;
          readonly pinned: boolean;
          readonly rankAt: string | null | undefined;
          readonly replyCount: number;
          readonly rootMessageId: string | null | undefined;
          readonly title: string;
          readonly workGroupId: string | null | undefined;
        } | null | undefined;
        readonly sourceId: string;
        readonly task: {
          readonly assigneeAvatarUrl: string | null | undefined;
          readonly assigneeName: string | null | undefined;
          readonly completed: boolean;
          readonly deferredUntil: string | null | undefined;
          readonly dueAt: string | null | undefined;
          readonly id: string;
          readonly tags: ReadonlyArray<string>;
          readonly title: string;
          readonly todoListId: string;
        } | null | undefined;
        readonly typeKey: string;
      }>;
      readonly totalCount: number;
      readonly types: ReadonlyArray<{
        readonly endCursor: string | null | undefined;
        readonly hasNextPage: boolean;
        readonly totalCount: number;
        readonly typeKey: string;
      }>;
    }>;
    readonly selectedRow: {
      readonly id: string;
      readonly item: {
        readonly artifact: {
          readonly appPresentation: string | null | undefined;
          readonly type: string;
        } | null | undefined;
        readonly attention: {
          readonly hasOpenAction: boolean;
          readonly primaryAction: {
            readonly kind: string;
          } | null | undefined;
          readonly unread: boolean;
          readonly unreadCount: number;
        };
        readonly closedAt: string | null | undefined;
        readonly contentChangedAt: string | null | undefined;
        readonly file: {
          readonly contentType: string | null | undefined;
          readonly displayName: string;
          readonly filename: string;
          readonly sizeBytes: number | null | undefined;
        } | null | undefined;
        readonly id: string;
        readonly kind: TarvelBoardItemKind;
        readonly pinned: boolean;
        readonly rankAt: string | null | undefined;
        readonly replyCount: number;
        readonly rootMessageId: string | null | undefined;
        readonly title: string;
        readonly workGroupId: string | null | undefined;
      } | null | undefined;
      readonly sourceId: string;
      readonly task: {
        readonly assigneeAvatarUrl: string | null | undefined;
        readonly assigneeName: string | null | undefined;
        readonly completed: boolean;
        readonly deferredUntil: string | null | undefined;
        readonly dueAt: string | null | undefined;
        readonly id: string;
        readonly tags: ReadonlyArray<string>;
        readonly title: string;
        readonly todoListId: string;
      } | null | undefined;
      readonly typeKey: string;
    } | null | undefined;
    readonly todoListId: string | null | undefined;
    readonly totalCount: number;
    readonly typeFilter: string | null | undefined;
    readonly workGroup: {
      readonly id: string;
      readonly name: string;
      readonly position: number;
      readonly todoListId: string | null | undefined;
    } | null | undefined;
  }>;
  readonly inboxTodoListId: string | null | undefined;
  readonly snapshotToken: string;
  readonly tarvelId: string;
  readonly " $fragmentType": "tarvelWorkBoardFields";
};
export type tarvelWorkBoardFields$key = {
  readonly " $data"?: tarvelWorkBoardFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelWorkBoardFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "todoListId",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "totalCount",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "typeKey",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v6 = [
  (v0/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "sourceId",
    "storageKey": null
  },
  (v3/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "concreteType": "TarvelBoardItem",
    "kind": "LinkedField",
    "name": "item",
    "plural": false,
    "selections": [
      (v0/*:: as any*/),
      (v4/*:: as any*/),
      (v5/*:: as any*/),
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
        "kind": "ScalarField",
        "name": "workGroupId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "contentChangedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "rankAt",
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
        "name": "replyCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "pinned",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelBoardItemAttention",
        "kind": "LinkedField",
        "name": "attention",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "hasOpenAction",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "unread",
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
            "concreteType": "TarvelBoardPrimaryAction",
            "kind": "LinkedField",
            "name": "primaryAction",
            "plural": false,
            "selections": [
              (v4/*:: as any*/)
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelBoardArtifact",
        "kind": "LinkedField",
        "name": "artifact",
        "plural": false,
        "selections": [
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
            "name": "appPresentation",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelBoardFile",
        "kind": "LinkedField",
        "name": "file",
        "plural": false,
        "selections": [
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
    "concreteType": "TarvelWorkTask",
    "kind": "LinkedField",
    "name": "task",
    "plural": false,
    "selections": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v5/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "completed",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "deferredUntil",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tags",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "dueAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "assigneeName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "assigneeAvatarUrl",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "tarvelWorkBoardFields",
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
      "name": "inboxTodoListId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "snapshotToken",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelWorkBoardGroup",
      "kind": "LinkedField",
      "name": "groups",
      "plural": true,
      "selections": [
        {
          "alias": null,
          "args": null,
          "concreteType": "TarvelWorkGroup",
          "kind": "LinkedField",
          "name": "workGroup",
          "plural": false,
          "selections": [
            (v0/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "name",
              "storageKey": null
            },
            (v1/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "position",
              "storageKey": null
            }
          ],
          "storageKey": null
        },
        (v1/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "typeFilter",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "isEmpty",
          "storageKey": null
        },
        (v2/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "hasMore",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "TarvelWorkRow",
          "kind": "LinkedField",
          "name": "selectedRow",
          "plural": false,
          "selections": (v6/*:: as any*/),
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "TarvelWorkSection",
          "kind": "LinkedField",
          "name": "sections",
          "plural": true,
          "selections": [
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "key",
              "storageKey": null
            },
            (v2/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "completedTaskCount",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "concreteType": "TarvelWorkSectionType",
              "kind": "LinkedField",
              "name": "types",
              "plural": true,
              "selections": [
                (v3/*:: as any*/),
                (v2/*:: as any*/),
                {
                  "alias": null,
                  "args": null,
                  "kind": "ScalarField",
                  "name": "hasNextPage",
                  "storageKey": null
                },
                {
                  "alias": null,
                  "args": null,
                  "kind": "ScalarField",
                  "name": "endCursor",
                  "storageKey": null
                }
              ],
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "concreteType": "TarvelWorkRow",
              "kind": "LinkedField",
              "name": "rows",
              "plural": true,
              "selections": (v6/*:: as any*/),
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "concreteType": "TarvelWorkRow",
              "kind": "LinkedField",
              "name": "doneRows",
              "plural": true,
              "selections": (v6/*:: as any*/),
              "storageKey": null
            }
          ],
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "TarvelWorkBoard",
  "abstractKey": null
};
})();

(node as any).hash = "a081e6cc121a83130898ce899f941b40";

export default node;
