/**
 * @generated SignedSource<<2bc2d126240ca8383769421aa3f6d5c0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarPageCalendarEventUpdatedSubscription$variables = {
  accountId: string;
};
export type calendarPageCalendarEventUpdatedSubscription$data = {
  readonly calendarEventUpdated: {
    readonly id: string;
    readonly updatedAt: string | null | undefined;
  };
};
export type calendarPageCalendarEventUpdatedSubscription = {
  response: calendarPageCalendarEventUpdatedSubscription$data;
  variables: calendarPageCalendarEventUpdatedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      }
    ],
    "concreteType": "CalendarEventChange",
    "kind": "LinkedField",
    "name": "calendarEventUpdated",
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
    "name": "calendarPageCalendarEventUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarPageCalendarEventUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "36eefc6710d11af80ae0fee90ff24b41",
    "id": null,
    "metadata": {},
    "name": "calendarPageCalendarEventUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription calendarPageCalendarEventUpdatedSubscription(\n  $accountId: ID!\n) {\n  calendarEventUpdated(accountId: $accountId) {\n    id\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "a3a76d0dacf37af3344e3df39e314d66";

export default node;
