/**
 * @generated SignedSource<<a256796130fd223577b24a1c049c80fa>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateCalendarEventInput = {
  allDay?: boolean | null | undefined;
  allowExternalStart?: boolean | null | undefined;
  attendeeIds?: ReadonlyArray<string> | null | undefined;
  channelId?: string | null | undefined;
  description?: string | null | undefined;
  endAt?: string | null | undefined;
  externalAttendees?: ReadonlyArray<CalendarExternalAttendeeInput> | null | undefined;
  externalContextVisible?: boolean | null | undefined;
  isPrivate?: boolean | null | undefined;
  location?: string | null | undefined;
  occurrenceStartAt?: string | null | undefined;
  recurrence?: CalendarRecurrenceInput | null | undefined;
  schedulingBounds?: CalendarSchedulingBoundsInput | null | undefined;
  startAt?: string | null | undefined;
  tarvelId?: string | null | undefined;
  timeStatus?: string | null | undefined;
  title?: string | null | undefined;
};
export type CalendarSchedulingBoundsInput = {
  durationMinutes?: number | null | undefined;
  earliestAt: string;
  latestAt: string;
};
export type CalendarExternalAttendeeInput = {
  displayName?: string | null | undefined;
  email: string;
};
export type CalendarRecurrenceInput = {
  byDay?: ReadonlyArray<number> | null | undefined;
  byMonth?: ReadonlyArray<number> | null | undefined;
  byMonthDay?: ReadonlyArray<number> | null | undefined;
  bySetPos?: number | null | undefined;
  count?: number | null | undefined;
  exdate?: ReadonlyArray<string> | null | undefined;
  frequency: string;
  interval?: number | null | undefined;
  until?: string | null | undefined;
  wkst?: number | null | undefined;
};
export type calendarEventDetailUpdateMutation$variables = {
  id: string;
  input: UpdateCalendarEventInput;
};
export type calendarEventDetailUpdateMutation$data = {
  readonly updateCalendarEvent: {
    readonly id: string;
    readonly title: string | null | undefined;
    readonly updatedAt: string | null | undefined;
  } | null | undefined;
};
export type calendarEventDetailUpdateMutation = {
  response: calendarEventDetailUpdateMutation$data;
  variables: calendarEventDetailUpdateMutation$variables;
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
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "CalendarEvent",
    "kind": "LinkedField",
    "name": "updateCalendarEvent",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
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
    "name": "calendarEventDetailUpdateMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailUpdateMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "cd096c7dc02aac71da2c6d359c512113",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailUpdateMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailUpdateMutation(\n  $id: ID!\n  $input: UpdateCalendarEventInput!\n) {\n  updateCalendarEvent(id: $id, input: $input) {\n    id\n    title\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "28cd25af6478fbd88d36f232c1c7606a";

export default node;
