/**
 * @generated SignedSource<<788328dabbe8b8e3edfd32dbf7e0bd93>>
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
    "cacheID": "c3155dc94f967cacd2293238ed2fbed6",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailRespondToEventMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailRespondToEventMutation(\n  $input: RespondToCalendarEventInput!\n) {\n  respondToCalendarEvent(input: $input) {\n    id\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "bf5f06aa5bc60c08fc496faaa0a11913";

export default node;
