/**
 * @generated SignedSource<<f4a9e8a34a6dc5e54c4757e5e5b0b76e>>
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
export type calendarEventDetailRespondToEventMutation$variables = {
  input: RespondToCalendarEventInput;
};
export type calendarEventDetailRespondToEventMutation$data = {
  readonly respondToCalendarEvent: {
    readonly id: string;
    readonly updatedAt: string | null | undefined;
  } | null | undefined;
};
export type calendarEventDetailRespondToEventMutation = {
  response: calendarEventDetailRespondToEventMutation$data;
  variables: calendarEventDetailRespondToEventMutation$variables;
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
    "name": "respondToCalendarEvent",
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
        "kind": "ClientExtension",
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "updatedAt",
            "storageKey": null
          }
        ]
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
    "name": "calendarEventDetailRespondToEventMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailRespondToEventMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "05461edf073781fef199fb0dde9bf8c7",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailRespondToEventMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailRespondToEventMutation(\n  $input: RespondToCalendarEventInput!\n) {\n  respondToCalendarEvent(input: $input) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "bf5f06aa5bc60c08fc496faaa0a11913";

export default node;
