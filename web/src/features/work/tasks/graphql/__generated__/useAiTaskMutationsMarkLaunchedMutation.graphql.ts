/**
 * @generated SignedSource<<51531101e87bd11bcacb0978382f2397>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useAiTaskMutationsMarkLaunchedMutation$variables = {
  itemId: string;
  tool: string;
};
export type useAiTaskMutationsMarkLaunchedMutation$data = {
  readonly markTodoItemAiLaunched: {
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
  } | null | undefined;
};
export type useAiTaskMutationsMarkLaunchedMutation = {
  response: useAiTaskMutationsMarkLaunchedMutation$data;
  variables: useAiTaskMutationsMarkLaunchedMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "itemId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tool"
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
  "name": "kind",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "itemId",
        "variableName": "itemId"
      },
      {
        "kind": "Variable",
        "name": "tool",
        "variableName": "tool"
      }
    ],
    "concreteType": "TodoItem",
    "kind": "LinkedField",
    "name": "markTodoItemAiLaunched",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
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
        "kind": "ScalarField",
        "name": "description",
        "storageKey": null
      },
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
          (v2/*:: as any*/),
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
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "displayName",
            "storageKey": null
          }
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
          (v2/*:: as any*/),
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
          (v2/*:: as any*/),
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
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useAiTaskMutationsMarkLaunchedMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useAiTaskMutationsMarkLaunchedMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "d1f803ee347f748f8f142779b42c1c11",
    "id": null,
    "metadata": {},
    "name": "useAiTaskMutationsMarkLaunchedMutation",
    "operationKind": "mutation",
    "text": "mutation useAiTaskMutationsMarkLaunchedMutation(\n  $itemId: ID!\n  $tool: String!\n) {\n  markTodoItemAiLaunched(itemId: $itemId, tool: $tool) {\n    id\n    title\n    description\n    completionNote\n    status\n    completed\n    completedAt\n    priority\n    dueAt\n    deferredUntil\n    itemIndex\n    sectionId\n    version\n    assigneeActor {\n      kind\n      userId\n      agentType\n      displayName\n    }\n    customProperties {\n      key\n      type\n      value\n    }\n    references {\n      id\n      role\n      kind\n      accessible\n      targetId\n      url\n      label\n      resolvedLabel\n      webUrl\n      excerpt\n      referenceIndex\n    }\n    tags\n    aiStatus\n    aiTarget {\n      kind\n      tool\n      ownerUserId\n    }\n    aiLaunchTool\n    aiSessionWorkstreamId\n    aiQuestion {\n      text\n      askedAt\n    }\n    metadata\n    todoListId\n    listTitle\n    createdAt\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "df26676dcd739363652231c5696cd17c";

export default node;
