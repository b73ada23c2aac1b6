/**
 * @generated SignedSource<<44b1a6c14a9f48960e830383baec8c39>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type RespondToCalendarEventInput = {
  eventId: string;
  responseStatus: string;
};
export type calendarPageRespondToEventMutation$variables = {
  input: RespondToCalendarEventInput;
};
export type calendarPageRespondToEventMutation$data = {
  readonly respondToCalendarEvent: {
    readonly attendees: ReadonlyArray<{
      readonly id: string;
      readonly responseStatus: string | null | undefined;
      readonly userId: string | null | undefined;
    }> | null | undefined;
    readonly id: string;
  } | null | undefined;
};
export type calendarPageRespondToEventMutation = {
  response: calendarPageRespondToEventMutation$data;
  variables: calendarPageRespondToEventMutation$variables;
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
    "name": "respondToCalendarEvent",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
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
            "name": "userId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "responseStatus",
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
    "name": "calendarPageRespondToEventMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarPageRespondToEventMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "ca2cbbe794cc05860de6580aca561510",
    "id": null,
    "metadata": {},
    "name": "calendarPageRespondToEventMutation",
    "operationKind": "mutation",
    "text": "mutation calendarPageRespondToEventMutation(\n  $input: RespondToCalendarEventInput!\n) {\n  respondToCalendarEvent(input: $input) {\n    id\n    attendees {\n      id\n      userId\n      responseStatus\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "954f9b3c53dcc76a969beb7a71069916";

export default node;
