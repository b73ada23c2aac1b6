/**
 * @generated SignedSource<<37f22804960bc0e90faa7a396a8d59de>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventDetailCalendarEventUpdatedSubscription$variables = {
  accountId: string;
};
export type calendarEventDetailCalendarEventUpdatedSubscription$data = {
  readonly calendarEventUpdated: {
    readonly id: string;
    readonly updatedAt: string | null | undefined;
  };
};
export type calendarEventDetailCalendarEventUpdatedSubscription = {
  response: calendarEventDetailCalendarEventUpdatedSubscription$data;
  variables: calendarEventDetailCalendarEventUpdatedSubscription$variables;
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
    "name": "calendarEventDetailCalendarEventUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailCalendarEventUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "47438c6dbd5a2228ef263c173b7365d1",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailCalendarEventUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription calendarEventDetailCalendarEventUpdatedSubscription(\n  $accountId: ID!\n) {\n  calendarEventUpdated(accountId: $accountId) {\n    id\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "cf374b6dc77c89485baaa48314123783";

export default node;
