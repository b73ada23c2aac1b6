/**
 * @generated SignedSource<<be26d7c4f82a4f3412fbf12acc9806f8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workstreamIndexDetailQuery$variables = {
  id: string;
};
export type workstreamIndexDetailQuery$data = {
  readonly workstream: {
    readonly activePlanId: string | null | undefined;
    readonly activityFeedItems: {
      readonly nodes: ReadonlyArray<{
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
      }>;
      readonly pageInfo: {
        readonly endCursor: string | null | undefined;
        readonly hasNextPage: boolean;
      };
      readonly totalCount: number;
    };
    readonly agentMessages: ReadonlyArray<{
      readonly content: string | null | undefined;
      readonly createdAt: string | null | undefined;
      readonly id: string;
      readonly role: string;
    }> | null | undefined;
    readonly bindingDecisionEvents: ReadonlyArray<{
      readonly createdAt: string;
      readonly id: string;
      readonly payload: {
        readonly __typename: "BindingDecisionPayload";
        readonly action: string | null | undefined;
        readonly reason: string | null | undefined;
        readonly sessionId: string | null | undefined;
        readonly trigger: string | null | undefined;
      } | {
        // This will never be '%other', but we need some
        // value in case none of the concrete values match.
        readonly __typename: "%other";
      } | null | undefined;
    }> | null | undefined;
    readonly checkpointFeedItems: {
      readonly nodes: ReadonlyArray<{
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
      }>;
      readonly totalCount: number;
    };
    readonly createdAt: string | null | undefined;
    readonly createdBy: {
      readonly actorId: string | null | undefined;
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly handle: string | null | undefined;
    } | null | undefined;
    readonly createdByUserId: string | null | undefined;
    readonly creationResearch: {
      readonly advisement: {
        readonly severity: string | null | undefined;
        readonly summary: string | null | undefined;
      } | null | undefined;
      readonly conflicts: ReadonlyArray<{
        readonly isCreatedByOtherUser: boolean | null | undefined;
        readonly reason: string | null | undefined;
        readonly workstream: {
          readonly id: string;
          readonly isOpen: boolean | null | undefined;
          readonly name: string | null | undefined;
        };
      }> | null | undefined;
      readonly ranAt: string | null | undefined;
      readonly truncated: boolean | null | undefined;
    } | null | undefined;
    readonly feedPreferences: {
      readonly unpinnedPinnedKinds: ReadonlyArray<string>;
    } | null | undefined;
    readonly forkedFromWorkstream: {
      readonly id: string;
      readonly isOpen: boolean | null | undefined;
      readonly name: string | null | undefined;
    } | null | undefined;
    readonly forkedWorkstreams: ReadonlyArray<{
      readonly id: string;
      readonly isOpen: boolean | null | undefined;
      readonly name: string | null | undefined;
    }> | null | undefined;
    readonly gitScope: {
      readonly baseBranch: string | null | undefined;
      readonly branch: string | null | undefined;
      readonly headSha: string | null | undefined;
      readonly kind: string | null | undefined;
      readonly lastGitActivityAt: string | null | undefined;
      readonly mergeState: string | null | undefined;
      readonly mergedAt: string | null | undefined;
      readonly prNumber: number | null | undefined;
      readonly prUrl: string | null | undefined;
      readonly remoteUrl: string | null | undefined;
      readonly stoppedAt: string | null | undefined;
    } | null | undefined;
    readonly goal: string | null | undefined;
    readonly id: string;
    readonly isOpen: boolean | null | undefined;
    readonly isWrappingUp: boolean | null | undefined;
    readonly lane: string | null | undefined;
    readonly localFolderBindingContext: {
      readonly accessibleTarvels: ReadonlyArray<{
        readonly displayName: string | null | undefined;
        readonly id: string;
        readonly name: string;
        readonly routeName: string | null | undefined;
      }>;
    } | null | undefined;
    readonly name: string | null | undefined;
    readonly openQuestionCount: number | null | undefined;
    readonly openQuestions: ReadonlyArray<{
      readonly answerText: string | null | undefined;
      readonly createdAt: string;
      readonly id: string;
      readonly question: string;
      readonly status: string;
      readonly suggestedAnswers: ReadonlyArray<string> | null | undefined;
    }> | null | undefined;
    readonly operationSummary: {
      readonly created: number;
      readonly deleted: number;
      readonly read: number;
      readonly total: number;
      readonly updated: number;
    } | null | undefined;
    readonly planContent: string | null | undefined;
    readonly retro: {
      readonly content: string | null | undefined;
      readonly planId: string | null | undefined;
      readonly planRevision: number | null | undefined;
      readonly planTitle: string | null | undefined;
      readonly publishedAt: string | null | undefined;
    } | null | undefined;
    readonly retroReadyAt: string | null | undefined;
    readonly retroState: {
      readonly cleanupError: string | null | undefined;
      readonly cleanupRetryable: boolean | null | undefined;
      readonly cleanupStatus: string | null | undefined;
      readonly cleanupUpdatedAt: string | null | undefined;
      readonly current: {
        readonly content: string | null | undefined;
        readonly publishedAt: string | null | undefined;
        readonly revision: number;
        readonly source: string | null | undefined;
      } | null | undefined;
      readonly currentEvidenceRevision: number | null | undefined;
      readonly freshness: string | null | undefined;
      readonly isFinal: boolean | null | undefined;
      readonly warning: string | null | undefined;
    } | null | undefined;
    readonly sessionRecords: ReadonlyArray<{
      readonly captureMode: string | null | undefined;
      readonly clientName: string | null | undefined;
      readonly clientVersion: string | null | undefined;
      readonly coverage: string | null | undefined;
      readonly endedAt: string | null | undefined;
      readonly events: {
        readonly nodes: ReadonlyArray<{
          readonly id: string;
          readonly kind: string;
          readonly occurredAt: string | null | undefined;
          readonly role: string | null | undefined;
          readonly seq: number;
          readonly summary: string | null | undefined;
          readonly toolCallId: string | null | undefined;
        }>;
        readonly pageInfo: {
          readonly endCursor: string | null | undefined;
          readonly hasNextPage: boolean;
          readonly hasPreviousPage: boolean | null | undefined;
          readonly startCursor: string | null | undefined;
        };
      };
      readonly id: string;
      readonly lastActivityAt: string | null | undefined;
      readonly model: string | null | undefined;
      readonly rawTranscriptDownloadUrl: string | null | undefined;
      readonly runtime: string | null | undefined;
      readonly runtimeLabel: string | null | undefined;
      readonly sealedAt: string | null | undefined;
      readonly startedAt: string | null | undefined;
      readonly status: string | null | undefined;
    }> | null | undefined;
    readonly source: string | null | undefined;
    readonly status: string | null | undefined;
    readonly summaryDocument: {
      readonly content: string | null | undefined;
      readonly id: string;
      readonly title: string | null | undefined;
      readonly updatedAt: string | null | undefined;
    } | null | undefined;
    readonly tarvel: {
      readonly color: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly id: string;
      readonly isMember: boolean | null | undefined;
      readonly name: string;
      readonly routeName: string | null | undefined;
      readonly visibility: string | null | undefined;
    } | null | undefined;
    readonly tarvelRevision: number | null | undefined;
    readonly topicPath: ReadonlyArray<{
      readonly name: string;
      readonly topicId: string;
    }> | null | undefined;
    readonly touchedItems: ReadonlyArray<{
      readonly artifactId: string | null | undefined;
      readonly id: string;
      readonly kind: string;
      readonly lastTouchedAt: string | null | undefined;
      readonly repositoryPath: string | null | undefined;
      readonly target: {
        readonly entityId: string | null | undefined;
        readonly externalUrl: string | null | undefined;
        readonly kind: string | null | undefined;
        readonly snapshotLabel: string | null | undefined;
      } | null | undefined;
      readonly title: string | null | undefined;
    }> | null | undefined;
    readonly updatedAt: string | null | undefined;
    readonly viewerCanReuse: boolean | null | undefined;
    readonly workflowActive: boolean | null | undefined;
    readonly workstreamClass: string | null | undefined;
  } | null | undefined;
};
export type workstreamIndexDetailQuery = {
  response: workstreamIndexDetailQuery$data;
  variables: workstreamIndexDetailQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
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
  "name": "id",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "goal",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "isOpen",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "isWrappingUp",
  "storageKey": null
},
v8 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "retroReadyAt",
  "storageKey": null
},
v9 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "workflowActive",
  "storageKey": null
},
v10 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "lane",
  "storageKey": null
},
v11 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "workstreamClass",
  "storageKey": null
},
v12 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "source",
  "storageKey": null
},
v13 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "viewerCanReuse",
  "storageKey": null
},
v14 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelRevision",
  "storageKey": null
},
v15 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "createdAt",
  "storageKey": null
},
v16 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "updatedAt",
  "storageKey": null
},
v17 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "createdByUserId",
  "storageKey": null
},
v18 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v19 = {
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
    (v18/*:: as any*/),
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
v20 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "routeName",
  "storageKey": null
},
v21 = {
  "alias": null,
  "args": null,
  "concreteType": "Tarvel",
  "kind": "LinkedField",
  "name": "tarvel",
  "plural": false,
  "selections": [
    (v2/*:: as any*/),
    (v3/*:: as any*/),
    (v18/*:: as any*/),
    (v20/*:: as any*/),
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
      "name": "visibility",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "isMember",
      "storageKey": null
    }
  ],
  "storageKey": null
},
v22 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v23 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "baseBranch",
  "storageKey": null
},
v24 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "prNumber",
  "storageKey": null
},
v25 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "prUrl",
  "storageKey": null
},
v26 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "mergedAt",
  "storageKey": null
},
v27 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamGitScope",
  "kind": "LinkedField",
  "name": "gitScope",
  "plural": false,
  "selections": [
    (v22/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "branch",
      "storageKey": null
    },
    (v23/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "headSha",
      "storageKey": null
    },
    (v24/*:: as any*/),
    (v25/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "mergeState",
      "storageKey": null
    },
    (v26/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "stoppedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "lastGitActivityAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "remoteUrl",
      "storageKey": null
    }
  ],
  "storageKey": null
},
v28 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamOperationSummary",
  "kind": "LinkedField",
  "name": "operationSummary",
  "plural": false,
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "created",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "read",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "updated",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "deleted",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "total",
      "storageKey": null
    }
  ],
  "storageKey": null
},
v29 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v30 = {
  "alias": null,
  "args": [
    {
      "kind": "Literal",
      "name": "first",
      "value": 25
    }
  ],
  "concreteType": "WorkstreamTouchedItem",
  "kind": "LinkedField",
  "name": "touchedItems",
  "plural": true,
  "selections": [
    (v2/*:: as any*/),
    (v22/*:: as any*/),
    (v29/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "repositoryPath",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "artifactId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "lastTouchedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "WorkstreamTouchedItemTarget",
      "kind": "LinkedField",
      "name": "target",
      "plural": false,
      "selections": [
        (v22/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "entityId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "snapshotLabel",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "externalUrl",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "storageKey": "touchedItems(first:25)"
},
v31 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "planContent",
  "storageKey": null
},
v32 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "activePlanId",
  "storageKey": null
},
v33 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "content",
  "storageKey": null
},
v34 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "publishedAt",
  "storageKey": null
},
v35 = {
  "alias": null,
  "args": null,
  "concreteType": "PlanRetro",
  "kind": "LinkedField",
  "name": "retro",
  "plural": false,
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "planId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "planRevision",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "planTitle",
      "storageKey": null
    },
    (v33/*:: as any*/),
    (v34/*:: as any*/)
  ],
  "storageKey": null
},
v36 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamRetroState",
  "kind": "LinkedField",
  "name": "retroState",
  "plural": false,
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "freshness",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "currentEvidenceRevision",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "isFinal",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "warning",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "cleanupStatus",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "cleanupUpdatedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "cleanupError",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "cleanupRetryable",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "WorkstreamRetroRevision",
      "kind": "LinkedField",
      "name": "current",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "revision",
          "storageKey": null
        },
        (v33/*:: as any*/),
        (v12/*:: as any*/),
        (v34/*:: as any*/)
      ],
      "storageKey": null
    }
  ],
  "storageKey": null
},
v37 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamSummaryDocument",
  "kind": "LinkedField",
  "name": "summaryDocument",
  "plural": false,
  "selections": [
    (v2/*:: as any*/),
    (v29/*:: as any*/),
    (v33/*:: as any*/),
    (v16/*:: as any*/)
  ],
  "storageKey": null
},
v38 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "question",
  "storageKey": null
},
v39 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamOpenQuestion",
  "kind": "LinkedField",
  "name": "openQuestions",
  "plural": true,
  "selections": [
    (v2/*:: as any*/),
    (v38/*:: as any*/),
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
    (v5/*:: as any*/),
    (v15/*:: as any*/)
  ],
  "storageKey": null
},
v40 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "openQuestionCount",
  "storageKey": null
},
v41 = {
  "kind": "Literal",
  "name": "first",
  "value": 50
},
v42 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "role",
  "storageKey": null
},
v43 = {
  "alias": null,
  "args": [
    (v41/*:: as any*/)
  ],
  "concreteType": "WorkstreamAgentMessage",
  "kind": "LinkedField",
  "name": "agentMessages",
  "plural": true,
  "selections": [
    (v2/*:: as any*/),
    (v42/*:: as any*/),
    (v33/*:: as any*/),
    (v15/*:: as any*/)
  ],
  "storageKey": "agentMessages(first:50)"
},
v44 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamFeedPreferences",
  "kind": "LinkedField",
  "name": "feedPreferences",
  "plural": false,
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "unpinnedPinnedKinds",
      "storageKey": null
    }
  ],
  "storageKey": null
},
v45 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "truncated",
  "storageKey": null
},
v46 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "summary",
  "storageKey": null
},
v47 = [
  (v2/*:: as any*/),
  (v3/*:: as any*/),
  (v6/*:: as any*/)
],
v48 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "reason",
  "storageKey": null
},
v49 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamCreationResearch",
  "kind": "LinkedField",
  "name": "creationResearch",
  "plural": false,
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "ranAt",
      "storageKey": null
    },
    (v45/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "concreteType": "WorkstreamResearchAdvisement",
      "kind": "LinkedField",
      "name": "advisement",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "severity",
          "storageKey": null
        },
        (v46/*:: as any*/)
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "WorkstreamResearchConflict",
      "kind": "LinkedField",
      "name": "conflicts",
      "plural": true,
      "selections": [
        {
          "alias": null,
          "args": null,
          "concreteType": "WorkstreamLink",
          "kind": "LinkedField",
          "name": "workstream",
          "plural": false,
          "selections": (v47/*:: as any*/),
          "storageKey": null
        },
        (v48/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "isCreatedByOtherUser",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "storageKey": null
},
v50 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamLink",
  "kind": "LinkedField",
  "name": "forkedFromWorkstream",
  "plural": false,
  "selections": (v47/*:: as any*/),
  "storageKey": null
},
v51 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamLink",
  "kind": "LinkedField",
  "name": "forkedWorkstreams",
  "plural": true,
  "selections": (v47/*:: as any*/),
  "storageKey": null
},
v52 = [
  (v41/*:: as any*/),
  {
    "kind": "Literal",
    "name": "includeCheckpoints",
    "value": false
  },
  {
    "kind": "Literal",
    "name": "kinds",
    "value": [
      "CREATION",
      "QUESTION",
      "RESEARCH",
      "CREATION_RESEARCH",
      "UPDATE",
      "MERGE_SIGNAL",
      "DELEGATION"
    ]
  }
],
v53 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "totalCount",
  "storageKey": null
},
v54 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "hasNextPage",
  "storageKey": null
},
v55 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "endCursor",
  "storageKey": null
},
v56 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamPageInfo",
  "kind": "LinkedField",
  "name": "pageInfo",
  "plural": false,
  "selections": [
    (v54/*:: as any*/),
    (v55/*:: as any*/)
  ],
  "storageKey": null
},
v57 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "__typename",
  "storageKey": null
},
v58 = {
  "kind": "InlineFragment",
  "selections": [
    (v3/*:: as any*/),
    (v4/*:: as any*/)
  ],
  "type": "WorkstreamCreationFeedItem",
  "abstractKey": null
},
v59 = {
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
v60 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "action",
  "storageKey": null
},
v61 = {
  "kind": "InlineFragment",
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "type",
      "storageKey": null
    },
    (v48/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "concreteType": "WorkstreamEventActor",
      "kind": "LinkedField",
      "name": "actor",
      "plural": false,
      "selections": [
        (v22/*:: as any*/),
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
        (v57/*:: as any*/),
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
            (v42/*:: as any*/),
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
            (v26/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "concreteType": "MergeSignalGit",
              "kind": "LinkedField",
              "name": "git",
              "plural": false,
              "selections": [
                (v23/*:: as any*/),
                (v24/*:: as any*/),
                (v25/*:: as any*/)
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
            (v38/*:: as any*/)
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
                (v29/*:: as any*/),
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
            (v46/*:: as any*/),
            (v45/*:: as any*/)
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
            (v60/*:: as any*/),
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
            (v29/*:: as any*/),
            (v46/*:: as any*/),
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
v62 = {
  "alias": null,
  "args": null,
  "concreteType": null,
  "kind": "LinkedField",
  "name": "nodes",
  "plural": true,
  "selections": [
    (v57/*:: as any*/),
    (v2/*:: as any*/),
    (v22/*:: as any*/),
    (v15/*:: as any*/),
    (v58/*:: as any*/),
    (v59/*:: as any*/),
    (v61/*:: as any*/)
  ],
  "storageKey": null
},
v63 = [
  (v41/*:: as any*/),
  {
    "kind": "Literal",
    "name": "kinds",
    "value": [
      "CHECKPOINT"
    ]
  }
],
v64 = {
  "alias": "bindingDecisionEvents",
  "args": [
    {
      "kind": "Literal",
      "name": "first",
      "value": 20
    },
    {
      "kind": "Literal",
      "name": "types",
      "value": [
        "BINDING_DECISION"
      ]
    }
  ],
  "concreteType": "WorkstreamEvent",
  "kind": "LinkedField",
  "name": "events",
  "plural": true,
  "selections": [
    (v2/*:: as any*/),
    (v15/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "concreteType": null,
      "kind": "LinkedField",
      "name": "payload",
      "plural": false,
      "selections": [
        (v57/*:: as any*/),
        {
          "kind": "InlineFragment",
          "selections": [
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "sessionId",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "trigger",
              "storageKey": null
            },
            (v60/*:: as any*/),
            (v48/*:: as any*/)
          ],
          "type": "BindingDecisionPayload",
          "abstractKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "storageKey": "events(first:20,types:[\"BINDING_DECISION\"])"
},
v65 = {
  "alias": null,
  "args": null,
  "concreteType": "AiSessionRecord",
  "kind": "LinkedField",
  "name": "sessionRecords",
  "plural": true,
  "selections": [
    (v2/*:: as any*/),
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
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "clientName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "clientVersion",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "model",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "captureMode",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "coverage",
      "storageKey": null
    },
    (v5/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "startedAt",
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
      "name": "endedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "sealedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "rawTranscriptDownloadUrl",
      "storageKey": null
    },
    {
      "alias": null,
      "args": [
        {
          "kind": "Literal",
          "name": "last",
          "value": 200
        }
      ],
      "concreteType": "AiSessionEventConnection",
      "kind": "LinkedField",
      "name": "events",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "concreteType": "WorkstreamPageInfo",
          "kind": "LinkedField",
          "name": "pageInfo",
          "plural": false,
          "selections": [
            (v54/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "hasPreviousPage",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "startCursor",
              "storageKey": null
            },
            (v55/*:: as any*/)
          ],
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "AiSessionEvent",
          "kind": "LinkedField",
          "name": "nodes",
          "plural": true,
          "selections": [
            (v2/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "seq",
              "storageKey": null
            },
            (v22/*:: as any*/),
            (v42/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "toolCallId",
              "storageKey": null
            },
            (v46/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "occurredAt",
              "storageKey": null
            }
          ],
          "storageKey": null
        }
      ],
      "storageKey": "events(last:200)"
    }
  ],
  "storageKey": null
},
v66 = {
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
    (v3/*:: as any*/)
  ],
  "storageKey": null
},
v67 = {
  "alias": null,
  "args": null,
  "concreteType": "WorkstreamLocalFolderBindingContext",
  "kind": "LinkedField",
  "name": "localFolderBindingContext",
  "plural": false,
  "selections": [
    {
      "alias": null,
      "args": null,
      "concreteType": "Tarvel",
      "kind": "LinkedField",
      "name": "accessibleTarvels",
      "plural": true,
      "selections": [
        (v2/*:: as any*/),
        (v3/*:: as any*/),
        (v18/*:: as any*/),
        (v20/*:: as any*/)
      ],
      "storageKey": null
    }
  ],
  "storageKey": null
},
v68 = {
  "alias": null,
  "args": null,
  "concreteType": null,
  "kind": "LinkedField",
  "name": "nodes",
  "plural": true,
  "selections": [
    (v57/*:: as any*/),
    {
      "kind": "TypeDiscriminator",
      "abstractKey": "__isWorkstreamFeedItem"
    },
    (v2/*:: as any*/),
    (v22/*:: as any*/),
    (v15/*:: as any*/),
    (v58/*:: as any*/),
    (v59/*:: as any*/),
    (v61/*:: as any*/)
  ],
  "storageKey": null
};
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "workstreamIndexDetailQuery",
    "selections": [
      {
        "alias": null,
        "args": (v1/*:: as any*/),
        "concreteType": "Workstream",
        "kind": "LinkedField",
        "name": "workstream",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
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
          (v16/*:: as any*/),
          (v17/*:: as any*/),
          (v19/*:: as any*/),
          (v21/*:: as any*/),
          (v27/*:: as any*/),
          (v28/*:: as any*/),
          (v30/*:: as any*/),
          (v31/*:: as any*/),
          (v32/*:: as any*/),
          (v35/*:: as any*/),
          (v36/*:: as any*/),
          (v37/*:: as any*/),
          (v39/*:: as any*/),
          (v40/*:: as any*/),
          (v43/*:: as any*/),
          (v44/*:: as any*/),
          (v49/*:: as any*/),
          (v50/*:: as any*/),
          (v51/*:: as any*/),
          {
            "alias": "activityFeedItems",
            "args": (v52/*:: as any*/),
            "concreteType": "WorkstreamFeedConnection",
            "kind": "LinkedField",
            "name": "feedItems",
            "plural": false,
            "selections": [
              (v53/*:: as any*/),
              (v56/*:: as any*/),
              (v62/*:: as any*/)
            ],
            "storageKey": "feedItems(first:50,includeCheckpoints:false,kinds:[\"CREATION\",\"QUESTION\",\"RESEARCH\",\"CREATION_RESEARCH\",\"UPDATE\",\"MERGE_SIGNAL\",\"DELEGATION\"])"
          },
          {
            "alias": "checkpointFeedItems",
            "args": (v63/*:: as any*/),
            "concreteType": "WorkstreamFeedConnection",
            "kind": "LinkedField",
            "name": "feedItems",
            "plural": false,
            "selections": [
              (v53/*:: as any*/),
              (v62/*:: as any*/)
            ],
            "storageKey": "feedItems(first:50,kinds:[\"CHECKPOINT\"])"
          },
          (v64/*:: as any*/),
          (v65/*:: as any*/),
          (v66/*:: as any*/),
          (v67/*:: as any*/)
        ],
        "storageKey": null
      }
    ],
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexDetailQuery",
    "selections": [
      {
        "alias": null,
        "args": (v1/*:: as any*/),
        "concreteType": "Workstream",
        "kind": "LinkedField",
        "name": "workstream",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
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
          (v16/*:: as any*/),
          (v17/*:: as any*/),
          (v19/*:: as any*/),
          (v21/*:: as any*/),
          (v27/*:: as any*/),
          (v28/*:: as any*/),
          (v30/*:: as any*/),
          (v31/*:: as any*/),
          (v32/*:: as any*/),
          (v35/*:: as any*/),
          (v36/*:: as any*/),
          (v37/*:: as any*/),
          (v39/*:: as any*/),
          (v40/*:: as any*/),
          (v43/*:: as any*/),
          (v44/*:: as any*/),
          (v49/*:: as any*/),
          (v50/*:: as any*/),
          (v51/*:: as any*/),
          {
            "alias": "activityFeedItems",
            "args": (v52/*:: as any*/),
            "concreteType": "WorkstreamFeedConnection",
            "kind": "LinkedField",
            "name": "feedItems",
            "plural": false,
            "selections": [
              (v53/*:: as any*/),
              (v56/*:: as any*/),
              (v68/*:: as any*/)
            ],
            "storageKey": "feedItems(first:50,includeCheckpoints:false,kinds:[\"CREATION\",\"QUESTION\",\"RESEARCH\",\"CREATION_RESEARCH\",\"UPDATE\",\"MERGE_SIGNAL\",\"DELEGATION\"])"
          },
          {
            "alias": "checkpointFeedItems",
            "args": (v63/*:: as any*/),
            "concreteType": "WorkstreamFeedConnection",
            "kind": "LinkedField",
            "name": "feedItems",
            "plural": false,
            "selections": [
              (v53/*:: as any*/),
              (v68/*:: as any*/)
            ],
            "storageKey": "feedItems(first:50,kinds:[\"CHECKPOINT\"])"
          },
          (v64/*:: as any*/),
          (v65/*:: as any*/),
          (v66/*:: as any*/),
          (v67/*:: as any*/)
        ],
        "storageKey": null
      }
    ]
  },
  "params": {
    "cacheID": "991ba03dc52cf0461e439594e86d1bf2",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexDetailQuery",
    "operationKind": "query",
    "text": "query workstreamIndexDetailQuery(\n  $id: ID!\n) {\n  workstream(id: $id) {\n    id\n    name\n    goal\n    status\n    isOpen\n    isWrappingUp\n    retroReadyAt\n    workflowActive\n    lane\n    workstreamClass\n    source\n    viewerCanReuse\n    tarvelRevision\n    createdAt\n    updatedAt\n    createdByUserId\n    createdBy {\n      actorId\n      displayName\n      handle\n      avatarUrl\n    }\n    tarvel {\n      id\n      name\n      displayName\n      routeName\n      color\n      visibility\n      isMember\n    }\n    gitScope {\n      kind\n      branch\n      baseBranch\n      headSha\n      prNumber\n      prUrl\n      mergeState\n      mergedAt\n      stoppedAt\n      lastGitActivityAt\n      remoteUrl\n    }\n    operationSummary {\n      created\n      read\n      updated\n      deleted\n      total\n    }\n    touchedItems(first: 25) {\n      id\n      kind\n      title\n      repositoryPath\n      artifactId\n      lastTouchedAt\n      target {\n        kind\n        entityId\n        snapshotLabel\n        externalUrl\n      }\n    }\n    planContent\n    activePlanId\n    retro {\n      planId\n      planRevision\n      planTitle\n      content\n      publishedAt\n    }\n    retroState {\n      freshness\n      currentEvidenceRevision\n      isFinal\n      warning\n      cleanupStatus\n      cleanupUpdatedAt\n      cleanupError\n      cleanupRetryable\n      current {\n        revision\n        content\n        source\n        publishedAt\n      }\n    }\n    summaryDocument {\n      id\n      title\n      content\n      updatedAt\n    }\n    openQuestions {\n      id\n      question\n      suggestedAnswers\n      answerText\n      status\n      createdAt\n    }\n    openQuestionCount\n    agentMessages(first: 50) {\n      id\n      role\n      content\n      createdAt\n    }\n    feedPreferences {\n      unpinnedPinnedKinds\n    }\n    creationResearch {\n      ranAt\n      truncated\n      advisement {\n        severity\n        summary\n      }\n      conflicts {\n        workstream {\n          id\n          name\n          isOpen\n        }\n        reason\n        isCreatedByOtherUser\n      }\n    }\n    forkedFromWorkstream {\n      id\n      name\n      isOpen\n    }\n    forkedWorkstreams {\n      id\n      name\n      isOpen\n    }\n    activityFeedItems: feedItems(first: 50, kinds: [CREATION, QUESTION, RESEARCH, CREATION_RESEARCH, UPDATE, MERGE_SIGNAL, DELEGATION], includeCheckpoints: false) {\n      totalCount\n      pageInfo {\n        hasNextPage\n        endCursor\n      }\n      nodes {\n        __typename\n        __isWorkstreamFeedItem: __typename\n        id\n        kind\n        createdAt\n        ... on WorkstreamCreationFeedItem {\n          name\n          goal\n        }\n        ... on WorkstreamLearning {\n          key\n          insight\n          learningType\n          confidence\n        }\n        ... on WorkstreamEvent {\n          type\n          reason\n          actor {\n            kind\n            userId\n            agentType\n          }\n          payload {\n            __typename\n            ... on CheckpointPayload {\n              message\n              filesTouched\n              marker\n            }\n            ... on DelegationPayload {\n              delegationId\n              role\n              phase\n              targetTool\n              subject\n              errorMessage\n            }\n            ... on MergeSignalPayload {\n              mergedAt\n              git {\n                baseBranch\n                prNumber\n                prUrl\n              }\n            }\n            ... on QuestionEventPayload {\n              questionId\n              question\n            }\n            ... on ResearchPayload {\n              query\n              answer\n              sources {\n                objectType\n                title\n                url\n              }\n            }\n            ... on CreationResearchPayload {\n              summary\n              truncated\n            }\n            ... on WorkstreamUpdatePayload {\n              operationId\n              turnId\n              changeKind\n              target\n              action\n              subjectType\n              subjectId\n              title\n              summary\n              after\n            }\n          }\n        }\n      }\n    }\n    checkpointFeedItems: feedItems(first: 50, kinds: [CHECKPOINT]) {\n      totalCount\n      nodes {\n        __typename\n        __isWorkstreamFeedItem: __typename\n        id\n        kind\n        createdAt\n        ... on WorkstreamCreationFeedItem {\n          name\n          goal\n        }\n        ... on WorkstreamLearning {\n          key\n          insight\n          learningType\n          confidence\n        }\n        ... on WorkstreamEvent {\n          type\n          reason\n          actor {\n            kind\n            userId\n            agentType\n          }\n          payload {\n            __typename\n            ... on CheckpointPayload {\n              message\n              filesTouched\n              marker\n            }\n            ... on DelegationPayload {\n              delegationId\n              role\n              phase\n              targetTool\n              subject\n              errorMessage\n            }\n            ... on MergeSignalPayload {\n              mergedAt\n              git {\n                baseBranch\n                prNumber\n                prUrl\n              }\n            }\n            ... on QuestionEventPayload {\n              questionId\n              question\n            }\n            ... on ResearchPayload {\n              query\n              answer\n              sources {\n                objectType\n                title\n                url\n              }\n            }\n            ... on CreationResearchPayload {\n              summary\n              truncated\n            }\n            ... on WorkstreamUpdatePayload {\n              operationId\n              turnId\n              changeKind\n              target\n              action\n              subjectType\n              subjectId\n              title\n              summary\n              after\n            }\n          }\n        }\n      }\n    }\n    bindingDecisionEvents: events(types: [BINDING_DECISION], first: 20) {\n      id\n      createdAt\n      payload {\n        __typename\n        ... on BindingDecisionPayload {\n          sessionId\n          trigger\n          action\n          reason\n        }\n      }\n    }\n    sessionRecords {\n      id\n      runtime\n      runtimeLabel\n      clientName\n      clientVersion\n      model\n      captureMode\n      coverage\n      status\n      startedAt\n      lastActivityAt\n      endedAt\n      sealedAt\n      rawTranscriptDownloadUrl\n      events(last: 200) {\n        pageInfo {\n          hasNextPage\n          hasPreviousPage\n          startCursor\n          endCursor\n        }\n        nodes {\n          id\n          seq\n          kind\n          role\n          toolCallId\n          summary\n          occurredAt\n        }\n      }\n    }\n    topicPath {\n      topicId\n      name\n    }\n    localFolderBindingContext {\n      accessibleTarvels {\n        id\n        name\n        displayName\n        routeName\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "ed70184d1e1dbe706517cb79b7df73a9";

export default node;
