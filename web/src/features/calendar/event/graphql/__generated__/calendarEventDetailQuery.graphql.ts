/**
 * @generated SignedSource<<3e85d846fcac732c122ffb820852e03a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventDetailQuery$variables = {
  eventId: string;
  occurrenceStartAt?: string | null | undefined;
};
export type calendarEventDetailQuery$data = {
  readonly calendarEvent: {
    readonly allowExternalStart: boolean | null | undefined;
    readonly attendees: ReadonlyArray<{
      readonly attendeeType: string;
      readonly confirmationModifier: string | null | undefined;
      readonly externalAvailability: {
        readonly slots: ReadonlyArray<{
          readonly endAt: string | null | undefined;
          readonly startAt: string | null | undefined;
        }> | null | undefined;
        readonly submittedAt: string | null | undefined;
        readonly timezone: string | null | undefined;
      } | null | undefined;
      readonly externalUser: {
        readonly displayName: string | null | undefined;
        readonly email: string | null | undefined;
        readonly id: string;
        readonly lastSeenAt: string | null | undefined;
      } | null | undefined;
      readonly id: string;
      readonly responseStatus: string | null | undefined;
      readonly user: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly handle: string | null | undefined;
        readonly id: string;
      } | null | undefined;
      readonly userId: string | null | undefined;
    }> | null | undefined;
    readonly canEdit: boolean | null | undefined;
    readonly color: string | null | undefined;
    readonly description: string | null | undefined;
    readonly endAt: string | null | undefined;
    readonly eventKind: string | null | undefined;
    readonly externalContextVisible: boolean | null | undefined;
    readonly id: string;
    readonly isAllDay: boolean | null | undefined;
    readonly isPrivate: boolean | null | undefined;
    readonly latestTranscript: {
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
    } | null | undefined;
    readonly location: string | null | undefined;
    readonly meetingChatMessages: ReadonlyArray<{
      readonly body: string | null | undefined;
      readonly id: string;
      readonly sender: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly handle: string | null | undefined;
        readonly id: string;
      } | null | undefined;
      readonly senderDisplayName: string | null | undefined;
      readonly senderUserId: string | null | undefined;
      readonly sentAt: string | null | undefined;
    }>;
    readonly occurrence: {
      readonly eventId: string;
      readonly id: string;
      readonly joinPath: string | null | undefined;
      readonly occurrenceEndAt: string | null | undefined;
      readonly occurrenceStartAt: string | null | undefined;
      readonly primaryJoinTarget: {
        readonly kind: string;
        readonly url: string | null | undefined;
      } | null | undefined;
      readonly videoConferenceUrl: string | null | undefined;
    } | null | undefined;
    readonly owner: {
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly id: string;
    } | null | undefined;
    readonly recurrence: {
      readonly byDay: ReadonlyArray<number> | null | undefined;
      readonly byMonth: ReadonlyArray<number> | null | undefined;
      readonly byMonthDay: ReadonlyArray<number> | null | undefined;
      readonly bySetPos: number | null | undefined;
      readonly count: number | null | undefined;
      readonly exdate: ReadonlyArray<string> | null | undefined;
      readonly frequency: string;
      readonly interval: number | null | undefined;
      readonly until: string | null | undefined;
      readonly wkst: number | null | undefined;
    } | null | undefined;
    readonly schedulingBounds: {
      readonly durationMinutes: number | null | undefined;
      readonly earliestAt: string | null | undefined;
      readonly latestAt: string | null | undefined;
    } | null | undefined;
    readonly startAt: string | null | undefined;
    readonly tarvel: {
      readonly displayName: string | null | undefined;
      readonly id: string;
      readonly name: string;
    } | null | undefined;
    readonly tarvelAiTrigger: {
      readonly event: {
        readonly detail: string | null | undefined;
        readonly label: string | null | undefined;
      } | null | undefined;
      readonly id: string;
      readonly name: string | null | undefined;
      readonly status: string | null | undefined;
      readonly summary: string | null | undefined;
      readonly tarvel: {
        readonly displayName: string | null | undefined;
        readonly id: string;
        readonly name: string;
      } | null | undefined;
      readonly tarvelId: string | null | undefined;
    } | null | undefined;
    readonly tarvelAiTriggerId: string | null | undefined;
    readonly timeStatus: string | null | undefined;
    readonly timezone: string | null | undefined;
    readonly title: string | null | undefined;
    readonly transcripts: ReadonlyArray<{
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
    }>;
    readonly updatedAt: string | null | undefined;
  } | null | undefined;
  readonly calendarEventOccurrenceJoinInfo: {
    readonly availableAt: string | null | undefined;
    readonly canJoinAt: string | null | undefined;
    readonly currentUser: {
      readonly displayName: string | null | undefined;
      readonly id: string;
    } | null | undefined;
    readonly expiresAt: string | null | undefined;
    readonly meetingAvailable: boolean | null | undefined;
    readonly meetingId: string | null | undefined;
    readonly occurrenceEndAt: string | null | undefined;
    readonly occurrenceStartAt: string | null | undefined;
    readonly primaryJoinTarget: {
      readonly kind: string;
      readonly url: string | null | undefined;
    } | null | undefined;
    readonly status: string | null | undefined;
    readonly videoAvailable: boolean | null | undefined;
  } | null | undefined;
  readonly me: {
    readonly id: string;
    readonly timezone: string | null | undefined;
  } | null | undefined;
  readonly meetingJoinLink: {
    readonly accessMode: string;
    readonly id: string;
    readonly url: string;
  } | null | undefined;
};
export type calendarEventDetailQuery = {
  response: calendarEventDetailQuery$data;
  variables: calendarEventDetailQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "eventId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "occurrenceStartAt"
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
  "name": "startAt",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "endAt",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "timezone",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "occurrenceStartAt",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "occurrenceEndAt",
  "storageKey": null
},
v8 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v9 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "url",
  "storageKey": null
},
v10 = {
  "alias": null,
  "args": null,
  "concreteType": "CalendarJoinTarget",
  "kind": "LinkedField",
  "name": "primaryJoinTarget",
  "plural": false,
  "selections": [
    (v8/*:: as any*/),
    (v9/*:: as any*/)
  ],
  "storageKey": null
},
v11 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v12 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "avatarUrl",
  "storageKey": null
},
v13 = [
  (v1/*:: as any*/),
  (v11/*:: as any*/),
  (v12/*:: as any*/)
],
v14 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v15 = {
  "alias": null,
  "args": null,
  "concreteType": "Tarvel",
  "kind": "LinkedField",
  "name": "tarvel",
  "plural": false,
  "selections": [
    (v1/*:: as any*/),
    (v14/*:: as any*/),
    (v11/*:: as any*/)
  ],
  "storageKey": null
},
v16 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "userId",
  "storageKey": null
},
v17 = [
  (v1/*:: as any*/),
  (v11/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "handle",
    "storageKey": null
  },
  (v12/*:: as any*/)
],
v18 = {
  "alias": null,
  "args": null,
  "concreteType": "User",
  "kind": "LinkedField",
  "name": "user",
  "plural": false,
  "selections": (v17/*:: as any*/),
  "storageKey": null
},
v19 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v20 = {
  "kind": "Variable",
  "name": "occurrenceStartAt",
  "variableName": "occurrenceStartAt"
},
v21 = [
  (v20/*:: as any*/)
],
v22 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "meetingId",
  "storageKey": null
},
v23 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "text",
  "storageKey": null
},
v24 = {
  "alias": null,
  "args": null,
  "concreteType": "MeetingTranscriptReference",
  "kind": "LinkedField",
  "name": "references",
  "plural": true,
  "selections": [
    (v1/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "token",
      "storageKey": null
    },
    (v8/*:: as any*/),
    (v2/*:: as any*/),
    (v12/*:: as any*/)
  ],
  "storageKey": null
},
v25 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "topicId",
  "storageKey": null
},
v26 = {
  "alias": null,
  "args": null,
  "concreteType": "MeetingTranscriptPerson",
  "kind": "LinkedField",
  "name": "owner",
  "plural": false,
  "selections": (v13/*:: as any*/),
  "storageKey": null
},
v27 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "ownerName",
  "storageKey": null
},
v28 = [
  (v1/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "ownerId",
    "storageKey": null
  },
  (v22/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "provider",
    "storageKey": null
  },
  (v19/*:: as any*/),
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
      (v19/*:: as any*/),
      (v23/*:: as any*/),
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
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sequence",
            "storageKey": null
          },
          (v2/*:: as any*/),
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
          (v24/*:: as any*/),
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
          (v1/*:: as any*/),
          (v23/*:: as any*/),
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
          (v25/*:: as any*/),
          (v26/*:: as any*/),
          (v27/*:: as any*/)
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
          (v1/*:: as any*/),
          (v8/*:: as any*/),
          (v23/*:: as any*/),
          (v27/*:: as any*/),
          (v25/*:: as any*/),
          (v26/*:: as any*/)
        ],
        "storageKey": null
      },
      (v24/*:: as any*/)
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
      (v1/*:: as any*/),
      (v8/*:: as any*/),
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
      (v16/*:: as any*/),
      (v18/*:: as any*/),
      (v11/*:: as any*/),
      (v23/*:: as any*/)
    ],
    "storageKey": null
  }
],
v29 = {
  "kind": "Variable",
  "name": "eventId",
  "variableName": "eventId"
},
v30 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "eventId"
      }
    ],
    "concreteType": "CalendarEvent",
    "kind": "LinkedField",
    "name": "calendarEvent",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      (v2/*:: as any*/),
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
        "name": "location",
        "storageKey": null
      },
      (v3/*:: as any*/),
      (v4/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isAllDay",
        "storageKey": null
      },
      (v5/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isPrivate",
        "storageKey": null
      },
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
        "name": "eventKind",
        "storageKey": null
      },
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
        "name": "timeStatus",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "CalendarSchedulingBounds",
        "kind": "LinkedField",
        "name": "schedulingBounds",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "earliestAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "latestAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "durationMinutes",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "externalContextVisible",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "allowExternalStart",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "CalendarRecurrence",
        "kind": "LinkedField",
        "name": "recurrence",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "frequency",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "interval",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "byDay",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "byMonthDay",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "byMonth",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "bySetPos",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "wkst",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "until",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "count",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "exdate",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "CalendarEventOccurrence",
        "kind": "LinkedField",
        "name": "occurrence",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "eventId",
            "storageKey": null
          },
          (v6/*:: as any*/),
          (v7/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "joinPath",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "videoConferenceUrl",
            "storageKey": null
          },
          (v10/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "User",
        "kind": "LinkedField",
        "name": "owner",
        "plural": false,
        "selections": (v13/*:: as any*/),
        "storageKey": null
      },
      (v15/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "concreteType": "CalendarEventAttendee",
        "kind": "LinkedField",
        "name": "attendees",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "attendeeType",
            "storageKey": null
          },
          (v16/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "responseStatus",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "confirmationModifier",
            "storageKey": null
          },
          (v18/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "concreteType": "CalendarExternalUser",
            "kind": "LinkedField",
            "name": "externalUser",
            "plural": false,
            "selections": [
              (v1/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "email",
                "storageKey": null
              },
              (v11/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "lastSeenAt",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "CalendarExternalAvailability",
            "kind": "LinkedField",
            "name": "externalAvailability",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "submittedAt",
                "storageKey": null
              },
              (v5/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "concreteType": "CalendarAvailabilitySlot",
                "kind": "LinkedField",
                "name": "slots",
                "plural": true,
                "selections": [
                  (v3/*:: as any*/),
                  (v4/*:: as any*/)
                ],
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
        "name": "tarvelAiTriggerId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "CalendarTarvelAiTrigger",
        "kind": "LinkedField",
        "name": "tarvelAiTrigger",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelId",
            "storageKey": null
          },
          (v15/*:: as any*/),
          (v14/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "summary",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "CalendarTriggerEvent",
            "kind": "LinkedField",
            "name": "event",
            "plural": false,
            "selections": [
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
                "name": "detail",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          (v19/*:: as any*/)
        ],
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
        "args": (v21/*:: as any*/),
        "concreteType": "MeetingTranscript",
        "kind": "LinkedField",
        "name": "latestTranscript",
        "plural": false,
        "selections": (v28/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": (v21/*:: as any*/),
        "concreteType": "MeetingTranscript",
        "kind": "LinkedField",
        "name": "transcripts",
        "plural": true,
        "selections": (v28/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": (v21/*:: as any*/),
        "concreteType": "MeetingChatMessage",
        "kind": "LinkedField",
        "name": "meetingChatMessages",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "senderUserId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "User",
            "kind": "LinkedField",
            "name": "sender",
            "plural": false,
            "selections": (v17/*:: as any*/),
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "senderDisplayName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "body",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sentAt",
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
    "args": [
      (v29/*:: as any*/),
      (v20/*:: as any*/)
    ],
    "concreteType": "CalendarEventOccurrenceJoinInfo",
    "kind": "LinkedField",
    "name": "calendarEventOccurrenceJoinInfo",
    "plural": false,
    "selections": [
      (v22/*:: as any*/),
      (v6/*:: as any*/),
      (v7/*:: as any*/),
      (v19/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "meetingAvailable",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "videoAvailable",
        "storageKey": null
      },
      (v10/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "availableAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "expiresAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "canJoinAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "User",
        "kind": "LinkedField",
        "name": "currentUser",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          (v11/*:: as any*/)
        ],
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": [
      (v29/*:: as any*/)
    ],
    "concreteType": "MeetingJoinLink",
    "kind": "LinkedField",
    "name": "meetingJoinLink",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      (v9/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "accessMode",
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "concreteType": "User",
    "kind": "LinkedField",
    "name": "me",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      (v5/*:: as any*/)
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarEventDetailQuery",
    "selections": (v30/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailQuery",
    "selections": (v30/*:: as any*/)
  },
  "params": {
    "cacheID": "2d5698f761c06b793dbeabf1524e556f",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailQuery",
    "operationKind": "query",
    "text": "query calendarEventDetailQuery(\n  $eventId: ID!\n  $occurrenceStartAt: DateTime\n) {\n  calendarEvent(id: $eventId) {\n    id\n    title\n    description\n    location\n    startAt\n    endAt\n    isAllDay\n    timezone\n    isPrivate\n    canEdit\n    eventKind\n    color\n    timeStatus\n    schedulingBounds {\n      earliestAt\n      latestAt\n      durationMinutes\n    }\n    externalContextVisible\n    allowExternalStart\n    recurrence {\n      frequency\n      interval\n      byDay\n      byMonthDay\n      byMonth\n      bySetPos\n      wkst\n      until\n      count\n      exdate\n    }\n    occurrence {\n      id\n      eventId\n      occurrenceStartAt\n      occurrenceEndAt\n      joinPath\n      videoConferenceUrl\n      primaryJoinTarget {\n        kind\n        url\n      }\n    }\n    owner {\n      id\n      displayName\n      avatarUrl\n    }\n    tarvel {\n      id\n      name\n      displayName\n    }\n    attendees {\n      id\n      attendeeType\n      userId\n      responseStatus\n      confirmationModifier\n      user {\n        id\n        displayName\n        handle\n        avatarUrl\n      }\n      externalUser {\n        id\n        email\n        displayName\n        lastSeenAt\n      }\n      externalAvailability {\n        submittedAt\n        timezone\n        slots {\n          startAt\n          endAt\n        }\n      }\n    }\n    tarvelAiTriggerId\n    tarvelAiTrigger {\n      id\n      tarvelId\n      tarvel {\n        id\n        name\n        displayName\n      }\n      name\n      summary\n      event {\n        label\n        detail\n      }\n      status\n    }\n    updatedAt\n    latestTranscript(occurrenceStartAt: $occurrenceStartAt) {\n      id\n      ownerId\n      meetingId\n      provider\n      status\n      summaryStatus\n      summaryText\n      plainText\n      timelineText\n      chatText\n      chatMessageCount\n      vttText\n      readyAt\n      summaryGeneratedAt\n      summary {\n        status\n        text\n        enrichedText\n        enrichmentStatus\n        generatedAt\n        topics {\n          id\n          sequence\n          title\n          notes\n          notesEnriched\n          references {\n            id\n            token\n            kind\n            title\n            avatarUrl\n          }\n          startedAt\n          endedAt\n        }\n        actionItems {\n          id\n          text\n          completed\n          completedAt\n          topicId\n          owner {\n            id\n            displayName\n            avatarUrl\n          }\n          ownerName\n        }\n        highlights {\n          id\n          kind\n          text\n          ownerName\n          topicId\n          owner {\n            id\n            displayName\n            avatarUrl\n          }\n        }\n        references {\n          id\n          token\n          kind\n          title\n          avatarUrl\n        }\n      }\n      timeline {\n        id\n        kind\n        startSeconds\n        endSeconds\n        timestamp\n        speaker\n        userId\n        user {\n          id\n          displayName\n          handle\n          avatarUrl\n        }\n        displayName\n        text\n      }\n    }\n    transcripts(occurrenceStartAt: $occurrenceStartAt) {\n      id\n      ownerId\n      meetingId\n      provider\n      status\n      summaryStatus\n      summaryText\n      plainText\n      timelineText\n      chatText\n      chatMessageCount\n      vttText\n      readyAt\n      summaryGeneratedAt\n      summary {\n        status\n        text\n        enrichedText\n        enrichmentStatus\n        generatedAt\n        topics {\n          id\n          sequence\n          title\n          notes\n          notesEnriched\n          references {\n            id\n            token\n            kind\n            title\n            avatarUrl\n          }\n          startedAt\n          endedAt\n        }\n        actionItems {\n          id\n          text\n          completed\n          completedAt\n          topicId\n          owner {\n            id\n            displayName\n            avatarUrl\n          }\n          ownerName\n        }\n        highlights {\n          id\n          kind\n          text\n          ownerName\n          topicId\n          owner {\n            id\n            displayName\n            avatarUrl\n          }\n        }\n        references {\n          id\n          token\n          kind\n          title\n          avatarUrl\n        }\n      }\n      timeline {\n        id\n        kind\n        startSeconds\n        endSeconds\n        timestamp\n        speaker\n        userId\n        user {\n          id\n          displayName\n          handle\n          avatarUrl\n        }\n        displayName\n        text\n      }\n    }\n    meetingChatMessages(occurrenceStartAt: $occurrenceStartAt) {\n      id\n      senderUserId\n      sender {\n        id\n        displayName\n        handle\n        avatarUrl\n      }\n      senderDisplayName\n      body\n      sentAt\n    }\n  }\n  calendarEventOccurrenceJoinInfo(eventId: $eventId, occurrenceStartAt: $occurrenceStartAt) {\n    meetingId\n    occurrenceStartAt\n    occurrenceEndAt\n    status\n    meetingAvailable\n    videoAvailable\n    primaryJoinTarget {\n      kind\n      url\n    }\n    availableAt\n    expiresAt\n    canJoinAt\n    currentUser {\n      id\n      displayName\n    }\n  }\n  meetingJoinLink(eventId: $eventId) {\n    id\n    url\n    accessMode\n  }\n  me {\n    id\n    timezone\n  }\n}\n"
  }
};
})();

(node as any).hash = "251e317034943765d3c00f193cf259e7";

export default node;
