/**
 * @generated SignedSource<<b01033f96ee3faa0396e5d980556de96>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type RevokeExternalAttendeeInput = {
  eventId: string;
  externalUserId: string;
};
export type calendarEventDetailRevokeExternalAttendeeMutation$variables = {
  input: RevokeExternalAttendeeInput;
};
export type calendarEventDetailRevokeExternalAttendeeMutation$data = {
  readonly revokeExternalAttendee: {
    readonly eventId: string;
    readonly ok: boolean;
  };
};
export type calendarEventDetailRevokeExternalAttendeeMutation = {
  response: calendarEventDetailRevokeExternalAttendeeMutation$data;
  variables: calendarEventDetailRevokeExternalAttendeeMutation$variables;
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
    "concreteType": "CalendarEventAttendeeChange",
    "kind": "LinkedField",
    "name": "revokeExternalAttendee",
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
        "name": "ok",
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
    "name": "calendarEventDetailRevokeExternalAttendeeMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailRevokeExternalAttendeeMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "17ce486eb04a59c896b45206b1aa38f4",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailRevokeExternalAttendeeMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailRevokeExternalAttendeeMutation(\n  $input: RevokeExternalAttendeeInput!\n) {\n  revokeExternalAttendee(input: $input) {\n    eventId\n    ok\n  }\n}\n"
  }
};
})();

(node as any).hash = "b69da87ed6355dd7e0f9a2f2cc1ffbb3";

export default node;
