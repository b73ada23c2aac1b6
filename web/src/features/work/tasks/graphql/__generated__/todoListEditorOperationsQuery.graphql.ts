/**
 * @generated SignedSource<<9ab37cf769c323fb44f6ffac6b1d731d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type todoListEditorOperationsQuery$variables = {
  id: string;
};
export type todoListEditorOperationsQuery$data = {
  readonly todoList: {
    readonly assignableUsers: ReadonlyArray<{
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly id: string;
    }>;
    readonly canEdit: boolean;
    readonly description: string | null | undefined;
    readonly discussion: {
      readonly newMessageCount: number;
      readonly rootMessageId: string;
    } | null | undefined;
    readonly id: string;
    readonly items: ReadonlyArray<{
      readonly aiLaunchTool: string | null | undefined;
      readonly aiQuestion: {
        readonly askedAt: string | null | undefined;
        readonly text: string;
      } | null | undefined;
      readonly aiSessionWorkstreamId: string | null | undefined;
      readonly aiStatus: string | null | undefined;
      readonly aiTarget: {
        readonly kind: string | null | undefined;
        readonly ownerUserId: string | null | undefined;
        readonly tool: string | null | undefined;
      } | null | undefined;
      readonly assigneeActor: {
        readonly agentType: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly kind: string;
        readonly userId: string | null | undefined;
      } | null | undefined;
      readonly completed: boolean;
      readonly completedAt: string | null | undefined;
      readonly completionNote: string | null | undefined;
      readonly createdAt: string | null | undefined;
      readonly customProperties: ReadonlyArray<{
        readonly key: string;
        readonly type: string;
        readonly value: unknown | null | undefined;
      }>;
      readonly deferredUntil: string | null | undefined;
      readonly description: string | null | undefined;
      readonly dueAt: string | null | undefined;
      readonly id: string;
      readonly itemIndex: number;
      readonly listTitle: string | null | undefined;
      readonly metadata: unknown | null | undefined;
      readonly priority: string | null | undefined;
      readonly references: ReadonlyArray<{
        readonly accessible: boolean;
        readonly excerpt: string | null | undefined;
        readonly id: string;
        readonly kind: string;
        readonly label: string | null | undefined;
        readonly referenceIndex: number;
        readonly resolvedLabel: string | null | undefined;
        readonly role: string;
        readonly targetId: string | null | undefined;
        readonly url: string | null | undefined;
        readonly webUrl: string | null | undefined;
      }>;
      readonly sectionId: string | null | undefined;
      readonly status: string;
      readonly tags: ReadonlyArray<string>;
      readonly title: string;
      readonly todoListId: string;
      readonly updatedAt: string | null | undefined;
      readonly version: number;
    }>;
    readonly sections: ReadonlyArray<{
      readonly id: string;
      readonly sectionIndex: number;
      readonly title: string;
    }>;
    readonly title: string;
    readonly workGroupId: string | null | undefined;
  } | null | undefined;
};
export type todoListEditorOperationsQuery = {
  response: todoListEditorOperationsQuery$data;
  variables: todoListEditorOperationsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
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
  "name": "title",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "description",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v6 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "TodoList",
    "kind": "LinkedField",
    "name": "todoList",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "canEdit",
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
        "concreteType": "TodoListUser",
        "kind": "LinkedField",
        "name": "assignableUsers",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          (v4/*:: as any*/),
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
        "concreteType": "TodoListSection",
        "kind": "LinkedField",
        "name": "sections",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sectionIndex",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TodoItem",
        "kind": "LinkedField",
        "name": "items",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "completionNote",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "status",
            "storageKey": null
          },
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
            "name": "completedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "priority",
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
            "name": "deferredUntil",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "itemIndex",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sectionId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "version",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TodoActor",
            "kind": "LinkedField",
            "name": "assigneeActor",
            "plural": false,
            "selections": [
              (v5/*:: as any*/),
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
                "name": "agentType",
                "storageKey": null
              },
              (v4/*:: as any*/)
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TodoCustomProperty",
            "kind": "LinkedField",
            "name": "customProperties",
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
                "name": "type",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "value",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TodoReference",
            "kind": "LinkedField",
            "name": "references",
            "plural": true,
            "selections": [
              (v1/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "role",
                "storageKey": null
              },
              (v5/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "accessible",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "targetId",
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
                "kind": "ScalarField",
                "name": "label",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "resolvedLabel",
                "storageKey": null
              },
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
                "name": "excerpt",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "referenceIndex",
                "storageKey": null
              }
            ],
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
            "name": "aiStatus",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TodoAiTarget",
            "kind": "LinkedField",
            "name": "aiTarget",
            "plural": false,
            "selections": [
              (v5/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "tool",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "ownerUserId",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "aiLaunchTool",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "aiSessionWorkstreamId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TodoAiQuestion",
            "kind": "LinkedField",
            "name": "aiQuestion",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "text",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "askedAt",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "metadata",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "todoListId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "listTitle",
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
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TodoListDiscussion",
        "kind": "LinkedField",
        "name": "discussion",
        "plural": false,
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
            "kind": "ScalarField",
            "name": "newMessageCount",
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
    "name": "todoListEditorOperationsQuery",
    "selections": (v6/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "todoListEditorOperationsQuery",
    "selections": (v6/*:: as any*/)
  },
  "params": {
    "cacheID": "c4d43ffdb49177c939f3f31b02c2ad2f",
    "id": null,
    "metadata": {},
    "name": "todoListEditorOperationsQuery",
    "operationKind": "query",
    "text": "query todoListEditorOperationsQuery(\n  $id: ID!\n) {\n  todoList(id: $id) {\n    id\n    title\n    description\n    canEdit\n    workGroupId\n    assignableUsers {\n      id\n      displayName\n      avatarUrl\n    }\n    sections {\n      id\n      title\n      sectionIndex\n    }\n    items {\n      id\n      title\n      description\n      completionNote\n      status\n      completed\n      completedAt\n      priority\n      dueAt\n      deferredUntil\n      itemIndex\n      sectionId\n      version\n      assigneeActor {\n        kind\n        userId\n        agentType\n        displayName\n      }\n      customProperties {\n        key\n        type\n        value\n      }\n      references {\n        id\n        role\n        kind\n        accessible\n        targetId\n        url\n        label\n        resolvedLabel\n        webUrl\n        excerpt\n        referenceIndex\n      }\n      tags\n      aiStatus\n      aiTarget {\n        kind\n        tool\n        ownerUserId\n      }\n      aiLaunchTool\n      aiSessionWorkstreamId\n      aiQuestion {\n        text\n        askedAt\n      }\n      metadata\n      todoListId\n      listTitle\n      createdAt\n      updatedAt\n    }\n    discussion {\n      rootMessageId\n      newMessageCount\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "7b99e66108e7cf7c06d372b90446d385";

export default node;
