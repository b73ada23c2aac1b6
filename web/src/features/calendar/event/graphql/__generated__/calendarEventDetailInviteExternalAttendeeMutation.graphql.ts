/**
 * @generated SignedSource<<9f3c844a7486c97dd3c33550f0f8ef6f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type InviteExternalAttendeeInput = {
  displayName?: string | null | undefined;
  email: string;
  eventId: string;
};
export type calendarEventDetailInviteExternalAttendeeMutation$variables = {
  input: InviteExternalAttendeeInput;
};
export type calendarEventDetailInviteExternalAttendeeMutation$data = {
  readonly inviteExternalAttendee: {
    readonly id: string;
    readonly inviteUrl: string | null | undefined;
  } | null | undefined;
};
export type calendarEventDetailInviteExternalAttendeeMutation = {
  response: calendarEventDetailInviteExternalAttendeeMutation$data;
  variables: calendarEventDetailInviteExternalAttendeeMutation$variables;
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
    "concreteType": "CalendarEventAttendee",
    "kind": "LinkedField",
    "name": "inviteExternalAttendee",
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
        "name": "inviteUrl",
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
    "name": "calendarEventDetailInviteExternalAttendeeMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailInviteExternalAttendeeMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "1e1069555f706fd9a7f07c43599f3a0d",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailInviteExternalAttendeeMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailInviteExternalAttendeeMutation(\n  $input: InviteExternalAttendeeInput!\n) {\n  inviteExternalAttendee(input: $input) {\n    id\n    inviteUrl\n  }\n}\n"
  }
};
})();

(node as any).hash = "320a2d3a1cfa4bc5ba590df206b32a39";

export default node;
