/**
 * @generated SignedSource<<539c39dadfb3db26768148a584b53aec>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workstreamIndexQuery$variables = {
  isOpen?: boolean | null | undefined;
  lane?: string | null | undefined;
  search?: string | null | undefined;
  tarvelId: string;
  workstreamClasses?: ReadonlyArray<string> | null | undefined;
};
export type workstreamIndexQuery$data = {
  readonly workstreams: ReadonlyArray<{
    readonly activeTodoList: {
      readonly id: string;
      readonly openItemCount: number;
      readonly totalItemCount: number;
    } | null | undefined;
    readonly activityCounts: ReadonlyArray<{
      readonly count: number;
      readonly kind: string;
    }> | null | undefined;
    readonly artifactAttachmentCounts: ReadonlyArray<{
      readonly count: number;
      readonly entityType: string;
    }> | null | undefined;
    readonly avatarSummary: {
      readonly activity: {
        readonly state: string | null | undefined;
      } | null | undefined;
    } | null | undefined;
    readonly createdAt: string | null | undefined;
    readonly createdBy: {
      readonly actorId: string | null | undefined;
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly handle: string | null | undefined;
    } | null | undefined;
    readonly createdByUserId: string | null | undefined;
    readonly goal: string | null | undefined;
    readonly id: string;
    readonly isOpen: boolean | null | undefined;
    readonly isWrappingUp: boolean | null | undefined;
    readonly lane: string | null | undefined;
    readonly lastActivityAt: string | null | undefined;
    readonly latestCheckpointAt: string | null | undefined;
    readonly latestLearningCreatedAt: string | null | undefined;
    readonly learningCount: number | null | undefined;
    readonly name: string | null | undefined;
    readonly openQuestionCount: number | null | undefined;
    readonly sessionRecords: ReadonlyArray<{
      readonly id: string;
      readonly runtime: string | null | undefined;
      readonly runtimeLabel: string | null | undefined;
    }> | null | undefined;
    readonly source: string | null | undefined;
    readonly status: string | null | undefined;
    readonly topicPath: ReadonlyArray<{
      readonly name: string;
      readonly topicId: string;
    }> | null | undefined;
    readonly updatedAt: string | null | undefined;
    readonly workflowActive: boolean | null | undefined;
    readonly workstreamClass: string | null | undefined;
  }>;
};
export type workstreamIndexQuery = {
  response: workstreamIndexQuery$data;
  variables: workstreamIndexQuery$variables;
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
  "name": "lane"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "search"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "workstreamClasses"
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
  "name": "name",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "count",
  "storageKey": null
},
v8 = [
  {
    "alias": null,
    "args": [
      {
        "fields": [
          {
            "kind": "Variable",
            "name": "isOpen",
            "variableName": "isOpen"
          },
          {
            "kind": "Variable",
            "name": "lane",
            "variableName": "lane"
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
        "kind": "Literal",
        "name": "first",
        "value": 200
      },
      {
        "kind": "Variable",
        "name": "search",
        "variableName": "search"
      }
    ],
    "concreteType": "Workstream",
    "kind": "LinkedField",
    "name": "workstreams",
    "plural": true,
    "selections": [
      (v5/*:: as any*/),
      (v6/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "goal",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lane",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isOpen",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isWrappingUp",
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
        "name": "workstreamClass",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "source",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "workflowActive",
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
        "name": "createdByUserId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkstreamCreator",
        "kind": "LinkedField",
        "name": "createdBy",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "actorId",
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
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkstreamAvatarSummary",
        "kind": "LinkedField",
        "name": "avatarSummary",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "concreteType": "WorkstreamActivityState",
            "kind": "LinkedField",
            "name": "activity",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "state",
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
        "name": "openQuestionCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "learningCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "latestCheckpointAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "latestLearningCreatedAt",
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
        "concreteType": "WorkstreamKindCount",
        "kind": "LinkedField",
        "name": "activityCounts",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "kind",
            "storageKey": null
          },
          (v7/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkstreamEntityCount",
        "kind": "LinkedField",
        "name": "artifactAttachmentCounts",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "entityType",
            "storageKey": null
          },
          (v7/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkstreamTopic",
        "kind": "LinkedField",
        "name": "topicPath",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "topicId",
            "storageKey": null
          },
          (v6/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkstreamTodoListCounts",
        "kind": "LinkedField",
        "name": "activeTodoList",
        "plural": false,
        "selections": [
          (v5/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "openItemCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "totalItemCount",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": [
          {
            "kind": "Literal",
            "name": "first",
            "value": 1
          }
        ],
        "concreteType": "AiSessionRecord",
        "kind": "LinkedField",
        "name": "sessionRecords",
        "plural": true,
        "selections": [
          (v5/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "runtime",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "runtimeLabel",
            "storageKey": null
          }
        ],
        "storageKey": "sessionRecords(first:1)"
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
    "name": "workstreamIndexQuery",
    "selections": (v8/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v3/*:: as any*/),
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v4/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "workstreamIndexQuery",
    "selections": (v8/*:: as any*/)
  },
  "params": {
    "cacheID": "6afe43fc0577621984030b1fdc53eeaf",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexQuery",
    "operationKind": "query",
    "text": "query workstreamIndexQuery(\n  $tarvelId: ID!\n  $isOpen: Boolean\n  $lane: String\n  $search: String\n  $workstreamClasses: [String!]\n) {\n  workstreams(first: 200, filter: {tarvelId: $tarvelId, isOpen: $isOpen, lane: $lane, workstreamClasses: $workstreamClasses}, search: $search) {\n    id\n    name\n    goal\n    lane\n    isOpen\n    isWrappingUp\n    status\n    workstreamClass\n    source\n    workflowActive\n    createdAt\n    updatedAt\n    createdByUserId\n    createdBy {\n      actorId\n      displayName\n      handle\n      avatarUrl\n    }\n    avatarSummary {\n      activity {\n        state\n      }\n    }\n    openQuestionCount\n    learningCount\n    latestCheckpointAt\n    latestLearningCreatedAt\n    lastActivityAt\n    activityCounts {\n      kind\n      count\n    }\n    artifactAttachmentCounts {\n      entityType\n      count\n    }\n    topicPath {\n      topicId\n      name\n    }\n    activeTodoList {\n      id\n      openItemCount\n      totalItemCount\n    }\n    sessionRecords(first: 1) {\n      id\n      runtime\n      runtimeLabel\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "23b7d174f65218e1c7450c39cef51131";

export default node;
