/**
 * @generated SignedSource<<2b6df3f72e24b888ea43b09324f29f1d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type calendarEventDetailRecordFields$data = {
  readonly chatMessageCount: number | null | undefined;
  readonly chatText: string | null | undefined;
  readonly id: string;
  readonly meetingId: string | null | undefined;
  readonly ownerId: string | null | undefined;
  readonly plainText: string | null | undefined;
  readonly provider: string | null | undefined;
  readonly readyAt: string | null | undefined;
  readonly status: string | null | undefined;
  readonly summary: {
    readonly actionItems: ReadonlyArray<{
      readonly completed: boolean | null | undefined;
      readonly completedAt: string | null | undefined;
      readonly id: string;
      readonly owner: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly id: string;
      } | null | undefined;
      readonly ownerName: string | null | undefined;
      readonly text: string | null | undefined;
      readonly topicId: string | null | undefined;
    }>;
    readonly enrichedText: string | null | undefined;
    readonly enrichmentStatus: string | null | undefined;
    readonly generatedAt: string | null | undefined;
    readonly highlights: ReadonlyArray<{
      readonly id: string;
      readonly kind: string | null | undefined;
      readonly owner: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly id: string;
      } | null | undefined;
      readonly ownerName: string | null | undefined;
      readonly text: string | null | undefined;
      readonly topicId: string | null | undefined;
    }>;
    readonly references: ReadonlyArray<{
      readonly avatarUrl: string | null | undefined;
      readonly id: string;
      readonly kind: string | null | undefined;
      readonly title: string | null | undefined;
      readonly token: string | null | undefined;
    }>;
    readonly status: string | null | undefined;
    readonly text: string | null | undefined;
    readonly topics: ReadonlyArray<{
      readonly endedAt: string | null | undefined;
      readonly id: string;
      readonly notes: string | null | undefined;
      readonly notesEnriched: string | null | undefined;
      readonly references: ReadonlyArray<{
        readonly avatarUrl: string | null | undefined;
        readonly id: string;
        readonly kind: string | null | undefined;
        readonly title: string | null | undefined;
        readonly token: string | null | undefined;
      }>;
      readonly sequence: number | null | undefined;
      readonly startedAt: string | null | undefined;
      readonly title: string | null | undefined;
    }>;
  } | null | undefined;
  readonly summaryGeneratedAt: string | null | undefined;
  readonly summaryStatus: string | null | undefined;
  readonly summaryText: string | null | undefined;
  readonly timeline: ReadonlyArray<{
    readonly displayName: string | null | undefined;
    readonly endSeconds: number | null | undefined;
    readonly id: string | null | undefined;
    readonly kind: string | null | undefined;
    readonly speaker: string | null | undefined;
    readonly startSeconds: number | null | undefined;
    readonly text: string | null | undefined;
    readonly timestamp: string | null | undefined;
    readonly user: {
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly handle: string | null | undefined;
      readonly id: string;
    } | null | undefined;
    readonly userId: string | null | undefined;
  }>;
  readonly timelineText: string | null | undefined;
  readonly vttText: string | null | undefined;
  readonly " $fragmentType": "calendarEventDetailRecordFields";
};
export type calendarEventDetailRecordFields$key = {
  readonly " $data"?: calendarEventDetailRecordFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"calendarEventDetailRecordFields">;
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
  "name": "status",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "text",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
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
  "name": "avatarUrl",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "concreteType": "MeetingTranscriptReference",
  "kind": "LinkedField",
  "name": "references",
  "plural": true,
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "token",
      "storageKey": null
    },
    (v4/*:: as any*/),
    (v3/*:: as any*/),
    (v5/*:: as any*/)
  ],
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "topicId",
  "storageKey": null
},
v8 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v9 = {
  "alias": null,
  "args": null,
  "concreteType": "MeetingTranscriptPerson",
  "kind": "LinkedField",
  "name": "owner",
  "plural": false,
  "selections": [
    (v0/*:: as any*/),
    (v8/*:: as any*/),
    (v5/*:: as any*/)
  ],
  "storageKey": null
},
v10 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "ownerName",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "calendarEventDetailRecordFields",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "ownerId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "meetingId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "provider",
      "storageKey": null
    },
    (v1/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "summaryStatus",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "summaryText",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "plainText",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "timelineText",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "chatText",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "chatMessageCount",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "vttText",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "readyAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "summaryGeneratedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "MeetingTranscriptSummary",
      "kind": "LinkedField",
      "name": "summary",
      "plural": false,
      "selections": [
        (v1/*:: as any*/),
        (v2/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "enrichedText",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "enrichmentStatus",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "generatedAt",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "MeetingTranscriptTopic",
          "kind": "LinkedField",
          "name": "topics",
          "plural": true,
          "selections": [
            (v0/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "sequence",
              "storageKey": null
            },
            (v3/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "notes",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "notesEnriched",
              "storageKey": null
            },
            (v6/*:: as any*/),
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
              "name": "endedAt",
              "storageKey": null
            }
          ],
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "MeetingTranscriptActionItem",
          "kind": "LinkedField",
          "name": "actionItems",
          "plural": true,
          "selections": [
            (v0/*:: as any*/),
            (v2/*:: as any*/),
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
            (v7/*:: as any*/),
            (v9/*:: as any*/),
            (v10/*:: as any*/)
          ],
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "MeetingTranscriptHighlight",
          "kind": "LinkedField",
          "name": "highlights",
          "plural": true,
          "selections": [
            (v0/*:: as any*/),
            (v4/*:: as any*/),
            (v2/*:: as any*/),
            (v10/*:: as any*/),
            (v7/*:: as any*/),
            (v9/*:: as any*/)
          ],
          "storageKey": null
        },
        (v6/*:: as any*/)
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "MeetingTranscriptTimelineItem",
      "kind": "LinkedField",
      "name": "timeline",
      "plural": true,
      "selections": [
        (v0/*:: as any*/),
        (v4/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "startSeconds",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "endSeconds",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "timestamp",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "speaker",
          "storageKey": null
        },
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
          "concreteType": "User",
          "kind": "LinkedField",
          "name": "user",
          "plural": false,
          "selections": [
            (v0/*:: as any*/),
            (v8/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "handle",
              "storageKey": null
            },
            (v5/*:: as any*/)
          ],
          "storageKey": null
        },
        (v8/*:: as any*/),
        (v2/*:: as any*/)
      ],
      "storageKey": null
    }
  ],
  "type": "MeetingTranscript",
  "abstractKey": null
};
})();

(node as any).hash = "797df58f001264409d2b19bba048d7e7";

export default node;
