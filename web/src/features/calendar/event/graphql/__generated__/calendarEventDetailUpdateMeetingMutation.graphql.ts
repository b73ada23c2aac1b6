/**
 * @generated SignedSource<<e08a157e17eb9df192838be8165b57c8>>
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
export type calendarEventDetailUpdateMeetingMutation$variables = {
  input: UpdateCalendarMeetingInput;
};
export type calendarEventDetailUpdateMeetingMutation$data = {
  readonly updateCalendarMeeting: {
    readonly id: string;
    readonly updatedAt: string | null | undefined;
  } | null | undefined;
};
export type calendarEventDetailUpdateMeetingMutation = {
  response: calendarEventDetailUpdateMeetingMutation$data;
  variables: calendarEventDetailUpdateMeetingMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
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
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "CalendarEvent",
    "kind": "LinkedField",
    "name": "updateCalendarMeeting",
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
    "name": "calendarEventDetailUpdateMeetingMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailUpdateMeetingMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b1a173877dcb81edf9a9c4a6e521daf9",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailUpdateMeetingMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailUpdateMeetingMutation(\n  $input: UpdateCalendarMeetingInput!\n) {\n  updateCalendarMeeting(input: $input) {\n    id\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "9769dfc1112278c69399158df1178581";

export default node;
