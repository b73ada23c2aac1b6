/**
 * @generated SignedSource<<716cd10bb93d154032e0ab81a6629661>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelBoardItemKind = "ARTIFACT" | "FILE" | "THREAD" | "%future added value";
export type tarvelWorkFilteredGroupQuery$variables = {
  first: number;
  snapshotToken: string;
  tarvelId: string;
  typeKey?: string | null | undefined;
  workGroupId?: string | null | undefined;
};
export type tarvelWorkFilteredGroupQuery$data = {
  readonly tarvelWorkGroup: {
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
  };
};
export type tarvelWorkFilteredGroupQuery = {
  response: tarvelWorkFilteredGroupQuery$data;
  variables: tarvelWorkFilteredGroupQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "snapshotToken"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "typeKey"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "workGroupId"
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "todoListId",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "totalCount",
  "storageKey": null
},
v8 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "typeKey",
  "storageKey": null
},
v9 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v10 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v11 = [
  (v5/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "sourceId",
    "storageKey": null
  },
  (v8/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "concreteType": "TarvelBoardItem",
    "kind": "LinkedField",
    "name": "item",
    "plural": false,
    "selections": [
      (v5/*:: as any*/),
      (v9/*:: as any*/),
      (v10/*:: as any*/),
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
              (v9/*:: as any*/)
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
      (v5/*:: as any*/),
      (v6/*:: as any*/),
      (v10/*:: as any*/),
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
],
v12 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      },
      {
        "kind": "Variable",
        "name": "snapshotToken",
        "variableName": "snapshotToken"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      },
      {
        "kind": "Variable",
        "name": "typeKey",
        "variableName": "typeKey"
      },
      {
        "kind": "Variable",
        "name": "workGroupId",
        "variableName": "workGroupId"
      }
    ],
    "concreteType": "TarvelWorkBoardGroup",
    "kind": "LinkedField",
    "name": "tarvelWorkGroup",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelWorkGroup",
        "kind": "LinkedField",
        "name": "workGroup",
        "plural": false,
        "selections": [
          (v5/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "name",
            "storageKey": null
          },
          (v6/*:: as any*/),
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
      (v6/*:: as any*/),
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
      (v7/*:: as any*/),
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
        "selections": (v11/*:: as any*/),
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
          (v7/*:: as any*/),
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
              (v8/*:: as any*/),
              (v7/*:: as any*/),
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
            "selections": (v11/*:: as any*/),
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelWorkRow",
            "kind": "LinkedField",
            "name": "doneRows",
            "plural": true,
            "selections": (v11/*:: as any*/),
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
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v4/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelWorkFilteredGroupQuery",
    "selections": (v12/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v4/*:: as any*/),
      (v3/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelWorkFilteredGroupQuery",
    "selections": (v12/*:: as any*/)
  },
  "params": {
    "cacheID": "bb6f4eb3ed9cfc6c5d91f73ee2d4032d",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkFilteredGroupQuery",
    "operationKind": "query",
    "text": "query tarvelWorkFilteredGroupQuery(\n  $tarvelId: ID!\n  $snapshotToken: String!\n  $workGroupId: ID\n  $typeKey: String\n  $first: Int!\n) {\n  tarvelWorkGroup(tarvelId: $tarvelId, snapshotToken: $snapshotToken, workGroupId: $workGroupId, typeKey: $typeKey, first: $first) {\n    workGroup {\n      id\n      name\n      todoListId\n      position\n    }\n    todoListId\n    typeFilter\n    isEmpty\n    totalCount\n    hasMore\n    selectedRow {\n      id\n      sourceId\n      typeKey\n      item {\n        id\n        kind\n        title\n        rootMessageId\n        workGroupId\n        contentChangedAt\n        rankAt\n        closedAt\n        replyCount\n        pinned\n        attention {\n          hasOpenAction\n          unread\n          unreadCount\n          primaryAction {\n            kind\n          }\n        }\n        artifact {\n          type\n          appPresentation\n        }\n        file {\n          displayName\n          filename\n          contentType\n          sizeBytes\n        }\n      }\n      task {\n        id\n        todoListId\n        title\n        completed\n        deferredUntil\n        tags\n        dueAt\n        assigneeName\n        assigneeAvatarUrl\n      }\n    }\n    sections {\n      key\n      totalCount\n      completedTaskCount\n      types {\n        typeKey\n        totalCount\n        hasNextPage\n        endCursor\n      }\n      rows {\n        id\n        sourceId\n        typeKey\n        item {\n          id\n          kind\n          title\n          rootMessageId\n          workGroupId\n          contentChangedAt\n          rankAt\n          closedAt\n          replyCount\n          pinned\n          attention {\n            hasOpenAction\n            unread\n            unreadCount\n            primaryAction {\n              kind\n            }\n          }\n          artifact {\n            type\n            appPresentation\n          }\n          file {\n            displayName\n            filename\n            contentType\n            sizeBytes\n          }\n        }\n        task {\n          id\n          todoListId\n          title\n          completed\n          deferredUntil\n          tags\n          dueAt\n          assigneeName\n          assigneeAvatarUrl\n        }\n      }\n      doneRows {\n        id\n        sourceId\n        typeKey\n        item {\n          id\n          kind\n          title\n          rootMessageId\n          workGroupId\n          contentChangedAt\n          rankAt\n          closedAt\n          replyCount\n          pinned\n          attention {\n            hasOpenAction\n            unread\n            unreadCount\n            primaryAction {\n              kind\n            }\n          }\n          artifact {\n            type\n            appPresentation\n          }\n          file {\n            displayName\n            filename\n            contentType\n            sizeBytes\n          }\n        }\n        task {\n          id\n          todoListId\n          title\n          completed\n          deferredUntil\n          tags\n          dueAt\n          assigneeName\n          assigneeAvatarUrl\n        }\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "2c7dfbe58da920bf26eb841c65155bde";

export default node;
