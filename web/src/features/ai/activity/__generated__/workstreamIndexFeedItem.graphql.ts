/**
 * @generated SignedSource<<2c468028898c131be73a5369080c1307>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type workstreamIndexFeedItem$data = {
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
  readonly " $fragmentType": "workstreamIndexFeedItem";
};
export type workstreamIndexFeedItem$key = {
  readonly " $data"?: workstreamIndexFeedItem$data;
  readonly " $fragmentSpreads": FragmentRefs<"workstreamIndexFeedItem">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "__typename",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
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
  "name": "summary",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "workstreamIndexFeedItem",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "id",
      "storageKey": null
    },
    (v1/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "createdAt",
      "storageKey": null
    },
    {
      "kind": "InlineFragment",
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "name",
          "storageKey": null
        },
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
    {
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
    {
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
            (v1/*:: as any*/),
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
            (v0/*:: as any*/),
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
                    (v2/*:: as any*/),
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
                (v3/*:: as any*/),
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
                (v2/*:: as any*/),
                (v3/*:: as any*/),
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
    }
  ],
  "type": "WorkstreamFeedItem",
  "abstractKey": "__isWorkstreamFeedItem"
};
})();

(node as any).hash = "d1a1a45586610f602b7d23f502ba56c8";

export default node;
