/**
 * @generated SignedSource<<9f1df3c28c80d2b6f11c7efa1289db30>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workstreamIndexCollectionQuery$variables = {
  isOpen?: boolean | null | undefined;
  search?: string | null | undefined;
  tarvelId: string;
  workstreamClasses?: ReadonlyArray<string> | null | undefined;
};
export type workstreamIndexCollectionQuery$data = {
  readonly workstreamCollection: {
    readonly feedItems: ReadonlyArray<{
      readonly item: {
        readonly __typename: string;
        readonly actor?: {
          readonly agentType: string | null | undefined;
          readonly kind: string | null | undefined;
          readonly userId: string | null | undefined;
        } | null | undefined;
        readonly confidence?: number | null | undefined;
        readonly createdAt: string;
        readonly goal?: string | null | undefined;
        readonly id: string;
        readonly insight?: string | null | undefined;
        readonly key?: string | null | undefined;
        readonly kind: string;
        readonly learningType?: string | null | undefined;
        readonly name?: string | null | undefined;
        readonly payload?: {
          readonly __typename: "CheckpointPayload";
          readonly filesTouched: ReadonlyArray<string> | null | undefined;
          readonly marker: string | null | undefined;
          readonly message: string | null | undefined;
        } | {
          readonly __typename: "CreationResearchPayload";
          readonly summary: string | null | undefined;
          readonly truncated: boolean | null | undefined;
        } | {
          readonly __typename: "DelegationPayload";
          readonly delegationId: string | null | undefined;
          readonly errorMessage: string | null | undefined;
          readonly phase: string | null | undefined;
          readonly role: string | null | undefined;
          readonly subject: string | null | undefined;
          readonly targetTool: string | null | undefined;
        } | {
          readonly __typename: "MergeSignalPayload";
          readonly git: {
            readonly baseBranch: string | null | undefined;
            readonly prNumber: number | null | undefined;
            readonly prUrl: string | null | undefined;
          } | null | undefined;
          readonly mergedAt: string | null | undefined;
        } | {
          readonly __typename: "QuestionEventPayload";
          readonly question: string | null | undefined;
          readonly questionId: string | null | undefined;
        } | {
          readonly __typename: "ResearchPayload";
          readonly answer: string | null | undefined;
          readonly query: string | null | undefined;
          readonly sources: ReadonlyArray<{
            readonly objectType: string | null | undefined;
            readonly title: string | null | undefined;
            readonly url: string | null | undefined;
          }> | null | undefined;
        } | {
          readonly __typename: "WorkstreamUpdatePayload";
          readonly action: string | null | undefined;
          readonly after: unknown | null | undefined;
          readonly changeKind: string | null | undefined;
          readonly operationId: string | null | undefined;
          readonly subjectId: string | null | undefined;
          readonly subjectType: string | null | undefined;
          readonly summary: string | null | undefined;
          readonly target: string | null | undefined;
          readonly title: string | null | undefined;
          readonly turnId: string | null | undefined;
        } | {
          // This will never be '%other', but we need some
          // value in case none of the concrete values match.
          readonly __typename: "%other";
        } | null | undefined;
        readonly reason?: string | null | undefined;
        readonly type?: string | null | undefined;
      };
      readonly sourceWorkstream: {
        readonly id: string;
        readonly isOpen: boolean | null | undefined;
        readonly name: string | null | undefined;
      };
    }>;
    readonly openCount: number;
    readonly totalCount: number;
  };
};
export type workstreamIndexCollectionQuery = {
  response: workstreamIndexCollectionQuery$data;
  variables: workstreamIndexCollectionQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isOpen"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "search"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "workstreamClasses"
},
v4 = [
  {
    "fields": [
      {
        "kind": "Variable",
        "name": "isOpen",
        "variableName": "isOpen"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      },
      {
        "kind": "Variable",
        "name": "workstreamClasses",
        "variableName": "workstreamClasses"
      }
    ],
    "kind": "ObjectValue",
    "name": "filter"
  },
  {
    "kind": "Variable",
    "name": "search",
    "variableName": "search"
  }
],
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "totalCount",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "openCount",
  "storageKey": null
},
v7 = [
  {
    "kind": "Literal",
    "name": "first",
    "value": 100
  }
],
v8 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "__typename",
  "storageKey": null
},
v9 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v10 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v11 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "createdAt",
  "storageKey": null
},
v12 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v13 = {
  "kind": "InlineFragment",
  "selections": [
    (v12/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "goal",
      "storageKey": null
    }
  ],
  "type": "WorkstreamCreationFeedItem",
  "abstractKey": null
},
v14 = {
  "kind": "InlineFragment",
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
      "name": "insight",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "learningType",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "confidence",
      "storageKey": null
    }
  ],
  "type": "WorkstreamLearning",
  "abstractKey": null
},
v15 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v16 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "summary",
  "storageKey": null
},
v17 = {
  "kind": "InlineFragment",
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
      "name": "reason",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "WorkstreamEventActor",
      "kind": "LinkedField",
      "name": "actor",
      "plural": false,
      "selections": [
        (v10/*:: as any*/),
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
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": null,
      "kind": "LinkedField",
      "name": "payload",
      "plural": false,
      "selections": [
        (v8/*:: as any*/),
        {
          "kind": "InlineFragment",
          "selections": [
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "message",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "filesTouched",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "marker",
              "storageKey": null
            }
          ],
          "type": "CheckpointPayload",
          "abstractKey": null
        },
        {
          "kind": "InlineFragment",
          "selections": [
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "delegationId",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "role",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "phase",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "targetTool",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "subject",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "errorMessage",
              "storageKey": null
            }
          ],
          "type": "DelegationPayload",
          "abstractKey": null
        },
        {
          "kind": "InlineFragment",
          "selections": [
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "mergedAt",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "concreteType": "MergeSignalGit",
              "kind": "LinkedField",
              "name": "git",
              "plural": false,
              "selections": [
                {
                  "alias": null,
                  "args": null,
                  "kind": "ScalarField",
                  "name": "baseBranch",
                  "storageKey": null
                },
                {
                  "alias": null,
                  "args": null,
                  "kind": "ScalarField",
                  "name": "prNumber",
                  "storageKey": null
                },
                {
                  "alias": null,
                  "args": null,
                  "kind": "ScalarField",
                  "name": "prUrl",
                  "storageKey": null
                }
              ],
              "storageKey": null
            }
          ],
          "type": "MergeSignalPayload",
          "abstractKey": null
        },
        {
          "kind": "InlineFragment",
          "selections": [
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "questionId",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "question",
              "storageKey": null
            }
          ],
          "type": "QuestionEventPayload",
          "abstractKey": null
        },
        {
          "kind": "InlineFragment",
          "selections": [
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "query",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "answer",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "concreteType": "ResearchSource",
              "kind": "LinkedField",
              "name": "sources",
              "plural": true,
              "selections": [
                {
                  "alias": null,
                  "args": null,
                  "kind": "ScalarField",
                  "name": "objectType",
                  "storageKey": null
                },
                (v15/*:: as any*/),
                {
                  "alias": null,
                  "args": null,
                  "kind": "ScalarField",
                  "name": "url",
                  "storageKey": null
                }
              ],
              "storageKey": null
            }
          ],
          "type": "ResearchPayload",
          "abstractKey": null
        },
        {
          "kind": "InlineFragment",
          "selections": [
            (v16/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "truncated",
              "storageKey": null
            }
          ],
          "type": "CreationResearchPayload",
          "abstractKey": null
        },
        {
          "kind": "InlineFragment",
          "selections": [
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "operationId",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "turnId",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "changeKind",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "target",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "action",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "subjectType",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "subjectId",
              "storageKey": null
            },
            (v15/*:: as any*/),
            (v16/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "after",
              "storageKey": null
            }
          ],
          "type": "WorkstreamUpdatePayload",
          "abstractKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "WorkstreamEvent",
  "abstractKey": null
},
v18 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamLink",
  "kind": "LinkedField",
  "name": "sourceWorkstream",
  "plural": false,
  "selections": [
    (v9/*:: as any*/),
    (v12/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "isOpen",
      "storageKey": null
    }
  ],
  "storageKey": null
};
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "workstreamIndexCollectionQuery",
    "selections": [
      {
        "alias": null,
        "args": (v4/*:: as any*/),
        "concreteType": "WorkstreamCollection",
        "kind": "LinkedField",
        "name": "workstreamCollection",
        "plural": false,
        "selections": [
          (v5/*:: as any*/),
          (v6/*:: as any*/),
          {
            "alias": null,
            "args": (v7/*:: as any*/),
            "concreteType": "WorkstreamCollectionFeedItem",
            "kind": "LinkedField",
            "name": "feedItems",
            "plural": true,
            "selections": [
              {
                "alias": null,
                "args": null,
                "concreteType": null,
                "kind": "LinkedField",
                "name": "item",
                "plural": false,
                "selections": [
                  (v8/*:: as any*/),
                  (v9/*:: as any*/),
                  (v10/*:: as any*/),
                  (v11/*:: as any*/),
                  (v13/*:: as any*/),
                  (v14/*:: as any*/),
                  (v17/*:: as any*/)
                ],
                "storageKey": null
              },
              (v18/*:: as any*/)
            ],
            "storageKey": "feedItems(first:100)"
          }
        ],
        "storageKey": null
      }
    ],
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "workstreamIndexCollectionQuery",
    "selections": [
      {
        "alias": null,
        "args": (v4/*:: as any*/),
        "concreteType": "WorkstreamCollection",
        "kind": "LinkedField",
        "name": "workstreamCollection",
        "plural": false,
        "selections": [
          (v5/*:: as any*/),
          (v6/*:: as any*/),
          {
            "alias": null,
            "args": (v7/*:: as any*/),
            "concreteType": "WorkstreamCollectionFeedItem",
            "kind": "LinkedField",
            "name": "feedItems",
            "plural": true,
            "selections": [
              {
                "alias": null,
                "args": null,
                "concreteType": null,
                "kind": "LinkedField",
                "name": "item",
                "plural": false,
                "selections": [
                  (v8/*:: as any*/),
                  {
                    "kind": "TypeDiscriminator",
                    "abstractKey": "__isWorkstreamFeedItem"
                  },
                  (v9/*:: as any*/),
                  (v10/*:: as any*/),
                  (v11/*:: as any*/),
                  (v13/*:: as any*/),
                  (v14/*:: as any*/),
                  (v17/*:: as any*/)
                ],
                "storageKey": null
              },
              (v18/*:: as any*/)
            ],
            "storageKey": "feedItems(first:100)"
          }
        ],
        "storageKey": null
      }
    ]
  },
  "params": {
    "cacheID": "9d6037d014bdf25051bb5c8c1d8eedf6",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexCollectionQuery",
    "operationKind": "query",
    "text": "query workstreamIndexCollectionQuery(\n  $tarvelId: ID!\n  $isOpen: Boolean\n  $search: String\n  $workstreamClasses: [String!]\n) {\n  workstreamCollection(filter: {tarvelId: $tarvelId, isOpen: $isOpen, workstreamClasses: $workstreamClasses}, search: $search) {\n    totalCount\n    openCount\n    feedItems(first: 100) {\n      item {\n        __typename\n        __isWorkstreamFeedItem: __typename\n        id\n        kind\n        createdAt\n        ... on WorkstreamCreationFeedItem {\n          name\n          goal\n        }\n        ... on WorkstreamLearning {\n          key\n          insight\n          learningType\n          confidence\n        }\n        ... on WorkstreamEvent {\n          type\n          reason\n          actor {\n            kind\n            userId\n            agentType\n          }\n          payload {\n            __typename\n            ... on CheckpointPayload {\n              message\n              filesTouched\n              marker\n            }\n            ... on DelegationPayload {\n              delegationId\n              role\n              phase\n              targetTool\n              subject\n              errorMessage\n            }\n            ... on MergeSignalPayload {\n              mergedAt\n              git {\n                baseBranch\n                prNumber\n                prUrl\n              }\n            }\n            ... on QuestionEventPayload {\n              questionId\n              question\n            }\n            ... on ResearchPayload {\n              query\n              answer\n              sources {\n                objectType\n                title\n                url\n              }\n            }\n            ... on CreationResearchPayload {\n              summary\n              truncated\n            }\n            ... on WorkstreamUpdatePayload {\n              operationId\n              turnId\n              changeKind\n              target\n              action\n              subjectType\n              subjectId\n              title\n              summary\n              after\n            }\n          }\n        }\n      }\n      sourceWorkstream {\n        id\n        name\n        isOpen\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "007a410b8f616b206eedde23e67bfd78";

export default node;
