/**
 * @generated SignedSource<<fa0f0ea21bb5da1f89493785cf97032e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type calendarPageEventFields$data = {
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
  readonly " $fragmentType": "calendarPageEventFields";
};
export type calendarPageEventFields$key = {
  readonly " $data"?: calendarPageEventFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"calendarPageEventFields">;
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
  "name": "startAt",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "endAt",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "timezone",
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
  "name": "name",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "calendarPageEventFields",
  "selections": [
    (v0/*:: as any*/),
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
      "name": "location",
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
      "name": "eventKind",
      "storageKey": null
    },
    (v1/*:: as any*/),
    (v2/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "isAllDay",
      "storageKey": null
    },
    (v3/*:: as any*/),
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
        (v0/*:: as any*/),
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
    {
      "alias": null,
      "args": null,
      "concreteType": "User",
      "kind": "LinkedField",
      "name": "owner",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        (v4/*:: as any*/)
      ],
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
        (v0/*:: as any*/),
        (v5/*:: as any*/),
        (v4/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "displayColor",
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
          "name": "purpose",
          "storageKey": null
        },
        {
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
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "side",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "Account",
          "kind": "LinkedField",
          "name": "hostAccount",
          "plural": false,
          "selections": [
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "businessName",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "workspace",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "logoUrl",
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
      "concreteType": "CalendarEventAttendee",
      "kind": "LinkedField",
      "name": "attendees",
      "plural": true,
      "selections": [
        (v0/*:: as any*/),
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
            (v0/*:: as any*/),
            (v4/*:: as any*/),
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
            (v0/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "email",
              "storageKey": null
            },
            (v4/*:: as any*/),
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
            (v3/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "concreteType": "CalendarAvailabilitySlot",
              "kind": "LinkedField",
              "name": "slots",
              "plural": true,
              "selections": [
                (v1/*:: as any*/),
                (v2/*:: as any*/)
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
    {
      "alias": null,
      "args": null,
      "concreteType": "CalendarTarvelAiTrigger",
      "kind": "LinkedField",
      "name": "tarvelAiTrigger",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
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
            (v0/*:: as any*/),
            (v5/*:: as any*/),
            (v4/*:: as any*/)
          ],
          "storageKey": null
        },
        (v5/*:: as any*/),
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
    }
  ],
  "type": "CalendarEvent",
  "abstractKey": null
};
})();

(node as any).hash = "64f26c13458c36a5404431a56046ea56";

export default node;
