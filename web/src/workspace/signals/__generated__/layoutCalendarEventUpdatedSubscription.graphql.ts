/**
 * @generated SignedSource<<4054e4211248f161d726d13b08a90d05>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutCalendarEventUpdatedSubscription$variables = {
  accountId: string;
};
export type layoutCalendarEventUpdatedSubscription$data = {
  readonly calendarEventUpdated: {
    readonly id: string;
    readonly updatedAt: string | null | undefined;
  };
};
export type layoutCalendarEventUpdatedSubscription = {
  response: layoutCalendarEventUpdatedSubscription$data;
  variables: layoutCalendarEventUpdatedSubscription$variables;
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
    "name": "layoutCalendarEventUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "layoutCalendarEventUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "8a8ab7ffc534caf9ece04009906871d0",
    "id": null,
    "metadata": {},
    "name": "layoutCalendarEventUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription layoutCalendarEventUpdatedSubscription(\n  $accountId: ID!\n) {\n  calendarEventUpdated(accountId: $accountId) {\n    id\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "486930585e65f4695a8141100fa62c24";

export default node;
