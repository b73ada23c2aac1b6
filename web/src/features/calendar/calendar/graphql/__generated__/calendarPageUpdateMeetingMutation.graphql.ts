/**
 * @generated SignedSource<<0599e134a1aabcc2d2d461f518692c38>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateCalendarMeetingInput = {
  eventId: string;
  occurrenceStartAt?: string | null | undefined;
  videoConferenceUrl?: string | null | undefined;
};
export type calendarPageUpdateMeetingMutation$variables = {
  input: UpdateCalendarMeetingInput;
};
export type calendarPageUpdateMeetingMutation$data = {
  readonly updateCalendarMeeting: {
    readonly id: string;
    readonly occurrence: {
      readonly id: string;
      readonly primaryJoinTarget: {
        readonly kind: string;
        readonly url: string | null | undefined;
      } | null | undefined;
      readonly videoConferenceUrl: string | null | undefined;
    } | null | undefined;
  } | null | undefined;
};
export type calendarPageUpdateMeetingMutation = {
  response: calendarPageUpdateMeetingMutation$data;
  variables: calendarPageUpdateMeetingMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "CalendarEvent",
    "kind": "LinkedField",
    "name": "updateCalendarMeeting",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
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
    "name": "calendarPageUpdateMeetingMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarPageUpdateMeetingMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "bb3ff7476b6757e83bf3a371319af821",
    "id": null,
    "metadata": {},
    "name": "calendarPageUpdateMeetingMutation",
    "operationKind": "mutation",
    "text": "mutation calendarPageUpdateMeetingMutation(\n  $input: UpdateCalendarMeetingInput!\n) {\n  updateCalendarMeeting(input: $input) {\n    id\n    occurrence {\n      id\n      videoConferenceUrl\n      primaryJoinTarget {\n        kind\n        url\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "73bceef565865fa62ecd9164856c48cc";

export default node;
