/**
 * @generated SignedSource<<a7461432fc453dcb643aa46be6333e9e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarPageEventsQuery$variables = {
  accountId: string;
  endAt?: string | null | undefined;
  includePublicAccountEvents?: boolean | null | undefined;
  startAt?: string | null | undefined;
};
export type calendarPageEventsQuery$data = {
  readonly calendarEventsConnection: {
    readonly nodes: ReadonlyArray<{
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
      readonly location: string | null | undefined;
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
        readonly displayColor: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly hostAccount: {
          readonly businessName: string | null | undefined;
          readonly logoUrl: string | null | undefined;
          readonly workspace: string | null | undefined;
        } | null | undefined;
        readonly iconReaction: {
          readonly emojiNative: string | null | undefined;
        } | null | undefined;
        readonly id: string;
        readonly name: string;
        readonly purpose: string | null | undefined;
        readonly side: string | null | undefined;
        readonly visibility: string | null | undefined;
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
      readonly timeStatus: string | null | undefined;
      readonly timezone: string | null | undefined;
      readonly title: string | null | undefined;
      readonly todoTask: {
        readonly completed: boolean | null | undefined;
        readonly dueAt: string | null | undefined;
        readonly todoListTitle: string | null | undefined;
      } | null | undefined;
    }>;
  };
  readonly me: {
    readonly account: {
      readonly id: string;
      readonly workspace: string | null | undefined;
    } | null | undefined;
    readonly calendarHourVisibility: string | null | undefined;
    readonly id: string;
    readonly preferredMeetingHours: unknown | null | undefined;
    readonly timezone: string | null | undefined;
    readonly workingHours: unknown | null | undefined;
  } | null | undefined;
};
export type calendarPageEventsQuery = {
  response: calendarPageEventsQuery$data;
  variables: calendarPageEventsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "accountId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "endAt"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "includePublicAccountEvents"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "startAt"
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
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
  "name": "workspace",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "concreteType": "User",
  "kind": "LinkedField",
  "name": "me",
  "plural": false,
  "selections": [
    (v4/*:: as any*/),
    (v5/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "workingHours",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "preferredMeetingHours",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "calendarHourVisibility",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "Account",
      "kind": "LinkedField",
      "name": "account",
      "plural": false,
      "selections": [
        (v4/*:: as any*/),
        (v6/*:: as any*/)
      ],
      "storageKey": null
    }
  ],
  "storageKey": null
},
v8 = [
  {
    "kind": "Variable",
    "name": "accountId",
    "variableName": "accountId"
  },
  {
    "kind": "Variable",
    "name": "endAt",
    "variableName": "endAt"
  },
  {
    "kind": "Literal",
    "name": "first",
    "value": 200
  },
  {
    "kind": "Variable",
    "name": "includePublicAccountEvents",
    "variableName": "includePublicAccountEvents"
  },
  {
    "kind": "Variable",
    "name": "startAt",
    "variableName": "startAt"
  }
],
v9 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "canEdit",
  "storageKey": null
},
v10 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v11 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "description",
  "storageKey": null
},
v12 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "location",
  "storageKey": null
},
v13 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "color",
  "storageKey": null
},
v14 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "eventKind",
  "storageKey": null
},
v15 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "startAt",
  "storageKey": null
},
v16 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "endAt",
  "storageKey": null
},
v17 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "isAllDay",
  "storageKey": null
},
v18 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "isPrivate",
  "storageKey": null
},
v19 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "timeStatus",
  "storageKey": null
},
v20 = {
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
v21 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "externalContextVisible",
  "storageKey": null
},
v22 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "allowExternalStart",
  "storageKey": null
},
v23 = {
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
v24 = {
  "alias": null,
  "args": null,
  "concreteType": "CalendarEventOccurrence",
  "kind": "LinkedField",
  "name": "occurrence",
  "plural": false,
  "selections": [
    (v4/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "eventId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "occurrenceStartAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "occurrenceEndAt",
      "storageKey": null
    },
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
    {
      "alias": null,
      "args": null,
      "concreteType": "CalendarJoinTarget",
      "kind": "LinkedField",
      "name": "primaryJoinTarget",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "kind",
          "storageKey": null
        },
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
  "storageKey": null
},
v25 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v26 = {
  "alias": null,
  "args": null,
  "concreteType": "User",
  "kind": "LinkedField",
  "name": "owner",
  "plural": false,
  "selections": [
    (v4/*:: as any*/),
    (v25/*:: as any*/)
  ],
  "storageKey": null
},
v27 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v28 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayColor",
  "storageKey": null
},
v29 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "visibility",
  "storageKey": null
},
v30 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "purpose",
  "storageKey": null
},
v31 = {
  "alias": null,
  "args": null,
  "concreteType": "IconReaction",
  "kind": "LinkedField",
  "name": "iconReaction",
  "plural": false,
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "emojiNative",
      "storageKey": null
    }
  ],
  "storageKey": null
},
v32 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "side",
  "storageKey": null
},
v33 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "businessName",
  "storageKey": null
},
v34 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "logoUrl",
  "storageKey": null
},
v35 = {
  "alias": null,
  "args": null,
  "concreteType": "CalendarEventAttendee",
  "kind": "LinkedField",
  "name": "attendees",
  "plural": true,
  "selections": [
    (v4/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "attendeeType",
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
    {
      "alias": null,
      "args": null,
      "concreteType": "User",
      "kind": "LinkedField",
      "name": "user",
      "plural": false,
      "selections": [
        (v4/*:: as any*/),
        (v25/*:: as any*/),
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
      "concreteType": "CalendarExternalUser",
      "kind": "LinkedField",
      "name": "externalUser",
      "plural": false,
      "selections": [
        (v4/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "email",
          "storageKey": null
        },
        (v25/*:: as any*/),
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
            (v15/*:: as any*/),
            (v16/*:: as any*/)
          ],
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "storageKey": null
},
v36 = {
  "alias": null,
  "args": null,
  "concreteType": "CalendarTodoTask",
  "kind": "LinkedField",
  "name": "todoTask",
  "plural": false,
  "selections": [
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
      "name": "dueAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "todoListTitle",
      "storageKey": null
    }
  ],
  "storageKey": null
},
v37 = {
  "alias": null,
  "args": null,
  "concreteType": "CalendarTarvelAiTrigger",
  "kind": "LinkedField",
  "name": "tarvelAiTrigger",
  "plural": false,
  "selections": [
    (v4/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "tarvelId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "Tarvel",
      "kind": "LinkedField",
      "name": "tarvel",
      "plural": false,
      "selections": [
        (v4/*:: as any*/),
        (v27/*:: as any*/),
        (v25/*:: as any*/)
      ],
      "storageKey": null
    },
    (v27/*:: as any*/),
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
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "status",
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
    "name": "calendarPageEventsQuery",
    "selections": [
      (v7/*:: as any*/),
      {
        "alias": null,
        "args": (v8/*:: as any*/),
        "concreteType": "CalendarEventConnection",
        "kind": "LinkedField",
        "name": "calendarEventsConnection",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "concreteType": "CalendarEvent",
            "kind": "LinkedField",
            "name": "nodes",
            "plural": true,
            "selections": [
              (v4/*:: as any*/),
              (v9/*:: as any*/),
              (v10/*:: as any*/),
              (v11/*:: as any*/),
              (v12/*:: as any*/),
              (v13/*:: as any*/),
              (v14/*:: as any*/),
              (v15/*:: as any*/),
              (v16/*:: as any*/),
              (v17/*:: as any*/),
              (v5/*:: as any*/),
              (v18/*:: as any*/),
              (v19/*:: as any*/),
              (v20/*:: as any*/),
              (v21/*:: as any*/),
              (v22/*:: as any*/),
              (v23/*:: as any*/),
              (v24/*:: as any*/),
              (v26/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "concreteType": "Tarvel",
                "kind": "LinkedField",
                "name": "tarvel",
                "plural": false,
                "selections": [
                  (v4/*:: as any*/),
                  (v27/*:: as any*/),
                  (v25/*:: as any*/),
                  (v28/*:: as any*/),
                  (v29/*:: as any*/),
                  (v30/*:: as any*/),
                  (v31/*:: as any*/),
                  (v32/*:: as any*/),
                  {
                    "alias": null,
                    "args": null,
                    "concreteType": "Account",
                    "kind": "LinkedField",
                    "name": "hostAccount",
                    "plural": false,
                    "selections": [
                      (v33/*:: as any*/),
                      (v6/*:: as any*/),
                      (v34/*:: as any*/)
                    ],
                    "storageKey": null
                  }
                ],
                "storageKey": null
              },
              (v35/*:: as any*/),
              (v36/*:: as any*/),
              (v37/*:: as any*/)
            ],
            "storageKey": null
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
      (v0/*:: as any*/),
      (v3/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "calendarPageEventsQuery",
    "selections": [
      (v7/*:: as any*/),
      {
        "alias": null,
        "args": (v8/*:: as any*/),
        "concreteType": "CalendarEventConnection",
        "kind": "LinkedField",
        "name": "calendarEventsConnection",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "concreteType": "CalendarEvent",
            "kind": "LinkedField",
            "name": "nodes",
            "plural": true,
            "selections": [
              (v4/*:: as any*/),
              (v9/*:: as any*/),
              (v10/*:: as any*/),
              (v11/*:: as any*/),
              (v12/*:: as any*/),
              (v13/*:: as any*/),
              (v14/*:: as any*/),
              (v15/*:: as any*/),
              (v16/*:: as any*/),
              (v17/*:: as any*/),
              (v5/*:: as any*/),
              (v18/*:: as any*/),
              (v19/*:: as any*/),
              (v20/*:: as any*/),
              (v21/*:: as any*/),
              (v22/*:: as any*/),
              (v23/*:: as any*/),
              (v24/*:: as any*/),
              (v26/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "concreteType": "Tarvel",
                "kind": "LinkedField",
                "name": "tarvel",
                "plural": false,
                "selections": [
                  (v4/*:: as any*/),
                  (v27/*:: as any*/),
                  (v25/*:: as any*/),
                  (v28/*:: as any*/),
                  (v29/*:: as any*/),
                  (v30/*:: as any*/),
                  (v31/*:: as any*/),
                  (v32/*:: as any*/),
                  {
                    "alias": null,
                    "args": null,
                    "concreteType": "Account",
                    "kind": "LinkedField",
                    "name": "hostAccount",
                    "plural": false,
                    "selections": [
                      (v33/*:: as any*/),
                      (v6/*:: as any*/),
                      (v34/*:: as any*/),
                      (v4/*:: as any*/)
                    ],
                    "storageKey": null
                  }
                ],
                "storageKey": null
              },
              (v35/*:: as any*/),
              (v36/*:: as any*/),
              (v37/*:: as any*/)
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ]
  },
  "params": {
    "cacheID": "b19645f919e9ab8e484d56b6877f3ac2",
    "id": null,
    "metadata": {},
    "name": "calendarPageEventsQuery",
    "operationKind": "query",
    "text": "query calendarPageEventsQuery(\n  $accountId: ID!\n  $startAt: DateTime\n  $endAt: DateTime\n  $includePublicAccountEvents: Boolean\n) {\n  me {\n    id\n    timezone\n    workingHours\n    preferredMeetingHours\n    calendarHourVisibility\n    account {\n      id\n      workspace\n    }\n  }\n  calendarEventsConnection(accountId: $accountId, startAt: $startAt, endAt: $endAt, includePublicAccountEvents: $includePublicAccountEvents, first: 200) {\n    nodes {\n      id\n      canEdit\n      title\n      description\n      location\n      color\n      eventKind\n      startAt\n      endAt\n      isAllDay\n      timezone\n      isPrivate\n      timeStatus\n      schedulingBounds {\n        earliestAt\n        latestAt\n        durationMinutes\n      }\n      externalContextVisible\n      allowExternalStart\n      recurrence {\n        frequency\n        interval\n        byDay\n        byMonthDay\n        byMonth\n        bySetPos\n        wkst\n        until\n        count\n        exdate\n      }\n      occurrence {\n        id\n        eventId\n        occurrenceStartAt\n        occurrenceEndAt\n        joinPath\n        videoConferenceUrl\n        primaryJoinTarget {\n          kind\n          url\n        }\n      }\n      owner {\n        id\n        displayName\n      }\n      tarvel {\n        id\n        name\n        displayName\n        displayColor\n        visibility\n        purpose\n        iconReaction {\n          emojiNative\n        }\n        side\n        hostAccount {\n          businessName\n          workspace\n          logoUrl\n          id\n        }\n      }\n      attendees {\n        id\n        attendeeType\n        userId\n        responseStatus\n        confirmationModifier\n        user {\n          id\n          displayName\n          handle\n          avatarUrl\n        }\n        externalUser {\n          id\n          email\n          displayName\n          lastSeenAt\n        }\n        externalAvailability {\n          submittedAt\n          timezone\n          slots {\n            startAt\n            endAt\n          }\n        }\n      }\n      todoTask {\n        completed\n        dueAt\n        todoListTitle\n      }\n      tarvelAiTrigger {\n        id\n        tarvelId\n        tarvel {\n          id\n          name\n          displayName\n        }\n        name\n        summary\n        event {\n          label\n          detail\n        }\n        status\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "2e98d7f884203b0dae8c2cb42613a072";

export default node;
