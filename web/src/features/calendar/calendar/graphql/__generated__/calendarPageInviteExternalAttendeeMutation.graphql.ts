/**
 * @generated SignedSource<<fd08d2acf65fbbe66904fc50a300d35e>>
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
export type calendarPageInviteExternalAttendeeMutation$variables = {
  input: InviteExternalAttendeeInput;
};
export type calendarPageInviteExternalAttendeeMutation$data = {
  readonly inviteExternalAttendee: {
    readonly externalUser: {
      readonly email: string | null | undefined;
      readonly id: string;
    } | null | undefined;
    readonly id: string;
  } | null | undefined;
};
export type calendarPageInviteExternalAttendeeMutation = {
  response: calendarPageInviteExternalAttendeeMutation$data;
  variables: calendarPageInviteExternalAttendeeMutation$variables;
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
    "concreteType": "CalendarEventAttendee",
    "kind": "LinkedField",
    "name": "inviteExternalAttendee",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "concreteType": "CalendarExternalUser",
        "kind": "LinkedField",
        "name": "externalUser",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "email",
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
    "name": "calendarPageInviteExternalAttendeeMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarPageInviteExternalAttendeeMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "1f2c9b344d34953d473878eb3ae337a3",
    "id": null,
    "metadata": {},
    "name": "calendarPageInviteExternalAttendeeMutation",
    "operationKind": "mutation",
    "text": "mutation calendarPageInviteExternalAttendeeMutation(\n  $input: InviteExternalAttendeeInput!\n) {\n  inviteExternalAttendee(input: $input) {\n    id\n    externalUser {\n      id\n      email\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "cfb819001197229c8e14117381fdd2ca";

export default node;
