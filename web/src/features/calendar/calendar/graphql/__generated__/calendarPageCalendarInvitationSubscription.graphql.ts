/**
 * @generated SignedSource<<83676cf205ec157414dc0deb5674f97f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarPageCalendarInvitationSubscription$variables = Record<PropertyKey, never>;
export type calendarPageCalendarInvitationSubscription$data = {
  readonly calendarInvitation: {
    readonly eventId: string;
    readonly title: string | null | undefined;
  };
};
export type calendarPageCalendarInvitationSubscription = {
  response: calendarPageCalendarInvitationSubscription$data;
  variables: calendarPageCalendarInvitationSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "CalendarInvitation",
    "kind": "LinkedField",
    "name": "calendarInvitation",
    "plural": false,
    "selections": [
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
        "name": "title",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarPageCalendarInvitationSubscription",
    "selections": (v0/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "calendarPageCalendarInvitationSubscription",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "7c7d3c64ef588cfe06b1a32478bbc849",
    "id": null,
    "metadata": {},
    "name": "calendarPageCalendarInvitationSubscription",
    "operationKind": "subscription",
    "text": "subscription calendarPageCalendarInvitationSubscription {\n  calendarInvitation {\n    eventId\n    title\n  }\n}\n"
  }
};
})();

(node as any).hash = "f823ea21b494cbe98c2b4cdf27925d4f";

export default node;
