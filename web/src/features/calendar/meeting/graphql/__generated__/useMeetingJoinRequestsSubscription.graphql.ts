/**
 * @generated SignedSource<<22e58865bea436e99d73a26d804f61ec>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useMeetingJoinRequestsSubscription$variables = {
  eventId: string;
};
export type useMeetingJoinRequestsSubscription$data = {
  readonly meetingJoinRequested: {
    readonly displayName: string | null | undefined;
    readonly email: string | null | undefined;
    readonly id: string;
    readonly status: string;
  };
};
export type useMeetingJoinRequestsSubscription = {
  response: useMeetingJoinRequestsSubscription$data;
  variables: useMeetingJoinRequestsSubscription$variables;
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
    "concreteType": "MeetingJoinRequest",
    "kind": "LinkedField",
    "name": "meetingJoinRequested",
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
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "email",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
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
    "name": "useMeetingJoinRequestsSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useMeetingJoinRequestsSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d183ed5b419a4d7c92a2a78530b65ed7",
    "id": null,
    "metadata": {},
    "name": "useMeetingJoinRequestsSubscription",
    "operationKind": "subscription",
    "text": "subscription useMeetingJoinRequestsSubscription(\n  $eventId: ID!\n) {\n  meetingJoinRequested(eventId: $eventId) {\n    id\n    displayName\n    email\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "70b96e2d10a11f3471a04f8ecaa107ab";

export default node;
