/**
 * @generated SignedSource<<51a05267640437366888be1418aa48b4>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelBoardItemKind = "ARTIFACT" | "FILE" | "THREAD" | "%future added value";
export type tarvelWorkSectionPageQuery$variables = {
  after?: string | null | undefined;
  completed: boolean;
  first: number;
  section: string;
  snapshotToken: string;
  tarvelId: string;
  typeKey?: string | null | undefined;
  workGroupId?: string | null | undefined;
};
export type tarvelWorkSectionPageQuery$data = {
  readonly tarvelWorkSection: {
    readonly endCursor: string | null | undefined;
    readonly hasNextPage: boolean;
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
  };
};
export type tarvelWorkSectionPageQuery = {
  response: tarvelWorkSectionPageQuery$data;
  variables: tarvelWorkSectionPageQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "after"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "completed"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "section"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "snapshotToken"
},
v5 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v6 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "typeKey"
},
v7 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "workGroupId"
},
v8 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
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
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "after",
        "variableName": "after"
      },
      {
        "kind": "Variable",
        "name": "completed",
        "variableName": "completed"
      },
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      },
      {
        "kind": "Variable",
        "name": "section",
        "variableName": "section"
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
    "concreteType": "TarvelWorkSectionPage",
    "kind": "LinkedField",
    "name": "tarvelWorkSection",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelWorkRow",
        "kind": "LinkedField",
        "name": "rows",
        "plural": true,
        "selections": [
          (v8/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sourceId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "typeKey",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelBoardItem",
            "kind": "LinkedField",
            "name": "item",
            "plural": false,
            "selections": [
              (v8/*:: as any*/),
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
              (v8/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "todoListId",
                "storageKey": null
              },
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
        "storageKey": null
      },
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
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v4/*:: as any*/),
      (v5/*:: as any*/),
      (v6/*:: as any*/),
      (v7/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelWorkSectionPageQuery",
    "selections": (v11/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v5/*:: as any*/),
      (v4/*:: as any*/),
      (v7/*:: as any*/),
      (v3/*:: as any*/),
      (v6/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelWorkSectionPageQuery",
    "selections": (v11/*:: as any*/)
  },
  "params": {
    "cacheID": "59811c64f1965b2f0038a52e04e9755a",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkSectionPageQuery",
    "operationKind": "query",
    "text": "query tarvelWorkSectionPageQuery(\n  $tarvelId: ID!\n  $snapshotToken: String!\n  $workGroupId: ID\n  $section: String!\n  $typeKey: String\n  $completed: Boolean!\n  $first: Int!\n  $after: String\n) {\n  tarvelWorkSection(tarvelId: $tarvelId, snapshotToken: $snapshotToken, workGroupId: $workGroupId, section: $section, typeKey: $typeKey, completed: $completed, first: $first, after: $after) {\n    rows {\n      id\n      sourceId\n      typeKey\n      item {\n        id\n        kind\n        title\n        rootMessageId\n        workGroupId\n        contentChangedAt\n        rankAt\n        closedAt\n        replyCount\n        pinned\n        attention {\n          hasOpenAction\n          unread\n          unreadCount\n          primaryAction {\n            kind\n          }\n        }\n        artifact {\n          type\n          appPresentation\n        }\n        file {\n          displayName\n          filename\n          contentType\n          sizeBytes\n        }\n      }\n      task {\n        id\n        todoListId\n        title\n        completed\n        deferredUntil\n        tags\n        dueAt\n        assigneeName\n        assigneeAvatarUrl\n      }\n    }\n    hasNextPage\n    endCursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "0667fe257a33c7e7934f2346790b9af2";

export default node;
