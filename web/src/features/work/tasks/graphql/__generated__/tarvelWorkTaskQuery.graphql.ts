/**
 * @generated SignedSource<<b8b6a1ac21d4b47f8ce037a14dbadf8e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWorkTaskQuery$variables = {
  id: string;
  tarvelId: string;
};
export type tarvelWorkTaskQuery$data = {
  readonly node: {
    readonly __typename: string;
    readonly task: {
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
  } | null | undefined;
  readonly tarvelWorkGroups: ReadonlyArray<{
    readonly id: string;
    readonly name: string;
    readonly position: number;
    readonly todoListId: string | null | undefined;
  }>;
};
export type tarvelWorkTaskQuery = {
  response: tarvelWorkTaskQuery$data;
  variables: tarvelWorkTaskQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "kind": "Variable",
    "name": "id",
    "variableName": "id"
  }
],
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "__typename",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "description",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "completionNote",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v8 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "completed",
  "storageKey": null
},
v9 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "completedAt",
  "storageKey": null
},
v10 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "priority",
  "storageKey": null
},
v11 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "dueAt",
  "storageKey": null
},
v12 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "deferredUntil",
  "storageKey": null
},
v13 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "itemIndex",
  "storageKey": null
},
v14 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "sectionId",
  "storageKey": null
},
v15 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "version",
  "storageKey": null
},
v16 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v17 = {
  "alias": null,
  "args": null,
  "concreteType": "TodoActor",
  "kind": "LinkedField",
  "name": "assigneeActor",
  "plural": false,
  "selections": [
    (v16/*:: as any*/),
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
v18 = {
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
v19 = {
  "alias": null,
  "args": null,
  "concreteType": "TodoReference",
  "kind": "LinkedField",
  "name": "references",
  "plural": true,
  "selections": [
    (v3/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "role",
      "storageKey": null
    },
    (v16/*:: as any*/),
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
v20 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tags",
  "storageKey": null
},
v21 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "aiStatus",
  "storageKey": null
},
v22 = {
  "alias": null,
  "args": null,
  "concreteType": "TodoAiTarget",
  "kind": "LinkedField",
  "name": "aiTarget",
  "plural": false,
  "selections": [
    (v16/*:: as any*/),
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
v23 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "aiLaunchTool",
  "storageKey": null
},
v24 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "aiSessionWorkstreamId",
  "storageKey": null
},
v25 = {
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
v26 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "metadata",
  "storageKey": null
},
v27 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "todoListId",
  "storageKey": null
},
v28 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "listTitle",
  "storageKey": null
},
v29 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "createdAt",
  "storageKey": null
},
v30 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "updatedAt",
  "storageKey": null
},
v31 = {
  "alias": null,
  "args": [
    {
      "kind": "Variable",
      "name": "tarvelId",
      "variableName": "tarvelId"
    }
  ],
  "concreteType": "TarvelWorkGroup",
  "kind": "LinkedField",
  "name": "tarvelWorkGroups",
  "plural": true,
  "selections": [
    (v3/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "name",
      "storageKey": null
    },
    (v27/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "position",
      "storageKey": null
    }
  ],
  "storageKey": null
};
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelWorkTaskQuery",
    "selections": [
      {
        "alias": null,
        "args": (v1/*:: as any*/),
        "concreteType": null,
        "kind": "LinkedField",
        "name": "node",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
          {
            "fragment": {
              "kind": "InlineFragment",
              "selections": [
                (v3/*:: as any*/),
                (v4/*:: as any*/),
                (v5/*:: as any*/),
                (v6/*:: as any*/),
                (v7/*:: as any*/),
                (v8/*:: as any*/),
                (v9/*:: as any*/),
                (v10/*:: as any*/),
                (v11/*:: as any*/),
                (v12/*:: as any*/),
                (v13/*:: as any*/),
                (v14/*:: as any*/),
                (v15/*:: as any*/),
                (v17/*:: as any*/),
                (v18/*:: as any*/),
                (v19/*:: as any*/),
                (v20/*:: as any*/),
                (v21/*:: as any*/),
                (v22/*:: as any*/),
                (v23/*:: as any*/),
                (v24/*:: as any*/),
                (v25/*:: as any*/),
                (v26/*:: as any*/),
                (v27/*:: as any*/),
                (v28/*:: as any*/),
                (v29/*:: as any*/),
                (v30/*:: as any*/)
              ],
              "type": "TodoItem",
              "abstractKey": null
            },
            "kind": "AliasedInlineFragmentSpread",
            "name": "task"
          }
        ],
        "storageKey": null
      },
      (v31/*:: as any*/)
    ],
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWorkTaskQuery",
    "selections": [
      {
        "alias": null,
        "args": (v1/*:: as any*/),
        "concreteType": null,
        "kind": "LinkedField",
        "name": "node",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
          (v3/*:: as any*/),
          {
            "kind": "InlineFragment",
            "selections": [
              (v4/*:: as any*/),
              (v5/*:: as any*/),
              (v6/*:: as any*/),
              (v7/*:: as any*/),
              (v8/*:: as any*/),
              (v9/*:: as any*/),
              (v10/*:: as any*/),
              (v11/*:: as any*/),
              (v12/*:: as any*/),
              (v13/*:: as any*/),
              (v14/*:: as any*/),
              (v15/*:: as any*/),
              (v17/*:: as any*/),
              (v18/*:: as any*/),
              (v19/*:: as any*/),
              (v20/*:: as any*/),
              (v21/*:: as any*/),
              (v22/*:: as any*/),
              (v23/*:: as any*/),
              (v24/*:: as any*/),
              (v25/*:: as any*/),
              (v26/*:: as any*/),
              (v27/*:: as any*/),
              (v28/*:: as any*/),
              (v29/*:: as any*/),
              (v30/*:: as any*/)
            ],
            "type": "TodoItem",
            "abstractKey": null
          }
        ],
        "storageKey": null
      },
      (v31/*:: as any*/)
    ]
  },
  "params": {
    "cacheID": "df5666f72c28ca2a3bf1ef903461a2f3",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkTaskQuery",
    "operationKind": "query",
    "text": "query tarvelWorkTaskQuery(\n  $id: ID!\n  $tarvelId: ID!\n) {\n  node(id: $id) {\n    __typename\n    ... on TodoItem {\n      id\n      title\n      description\n      completionNote\n      status\n      completed\n      completedAt\n      priority\n      dueAt\n      deferredUntil\n      itemIndex\n      sectionId\n      version\n      assigneeActor {\n        kind\n        userId\n        agentType\n        displayName\n      }\n      customProperties {\n        key\n        type\n        value\n      }\n      references {\n        id\n        role\n        kind\n        accessible\n        targetId\n        url\n        label\n        resolvedLabel\n        webUrl\n        excerpt\n        referenceIndex\n      }\n      tags\n      aiStatus\n      aiTarget {\n        kind\n        tool\n        ownerUserId\n      }\n      aiLaunchTool\n      aiSessionWorkstreamId\n      aiQuestion {\n        text\n        askedAt\n      }\n      metadata\n      todoListId\n      listTitle\n      createdAt\n      updatedAt\n    }\n    id\n  }\n  tarvelWorkGroups(tarvelId: $tarvelId) {\n    id\n    name\n    todoListId\n    position\n  }\n}\n"
  }
};
})();

(node as any).hash = "6697f25d4a1d3513e42198d55895645d";

export default node;
