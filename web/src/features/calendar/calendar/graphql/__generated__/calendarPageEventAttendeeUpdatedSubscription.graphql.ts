/**
 * @generated SignedSource<<ae010c6a1b1dc381658bc0ab81f95a5c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarPageEventAttendeeUpdatedSubscription$variables = {
  eventId: string;
};
export type calendarPageEventAttendeeUpdatedSubscription$data = {
  readonly eventAttendeeUpdated: {
    readonly eventId: string | null | undefined;
    readonly id: string;
    readonly responseStatus: string | null | undefined;
  };
};
export type calendarPageEventAttendeeUpdatedSubscription = {
  response: calendarPageEventAttendeeUpdatedSubscription$data;
  variables: calendarPageEventAttendeeUpdatedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "eventId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "eventId",
        "variableName": "eventId"
      }
    ],
    "concreteType": "CalendarEventAttendee",
    "kind": "LinkedField",
    "name": "eventAttendeeUpdated",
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
        "name": "eventId",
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
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarPageEventAttendeeUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarPageEventAttendeeUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "e5e28b4f8e55da8ad0241b17543950a8",
    "id": null,
    "metadata": {},
    "name": "calendarPageEventAttendeeUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription calendarPageEventAttendeeUpdatedSubscription(\n  $eventId: ID!\n) {\n  eventAttendeeUpdated(eventId: $eventId) {\n    id\n    eventId\n    responseStatus\n  }\n}\n"
  }
};
})();

(node as any).hash = "6d48a5e177bdc2d792162b0c2e636587";

export default node;
