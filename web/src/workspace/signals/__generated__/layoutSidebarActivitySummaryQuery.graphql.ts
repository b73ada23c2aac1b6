/**
 * @generated SignedSource<<9b06de5c6ba55e505262d2a2dda2647a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutSidebarActivitySummaryQuery$variables = {
  timeZone?: string | null | undefined;
};
export type layoutSidebarActivitySummaryQuery$data = {
  readonly sidebarActivitySummary: {
    readonly todayEvents: ReadonlyArray<{
      readonly endAt: string | null | undefined;
      readonly id: string;
      readonly isAllDay: boolean | null | undefined;
      readonly startAt: string | null | undefined;
      readonly tarvelName: string | null | undefined;
      readonly title: string | null | undefined;
    }>;
    readonly tomorrowFirstEvent: {
      readonly endAt: string | null | undefined;
      readonly id: string;
      readonly isAllDay: boolean | null | undefined;
      readonly startAt: string | null | undefined;
      readonly tarvelName: string | null | undefined;
      readonly title: string | null | undefined;
    } | null | undefined;
    readonly unreadTotal: number;
  } | null | undefined;
};
export type layoutSidebarActivitySummaryQuery = {
  response: layoutSidebarActivitySummaryQuery$data;
  variables: layoutSidebarActivitySummaryQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "timeZone"
  }
],
v1 = [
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
    "name": "title",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "startAt",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "endAt",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "isAllDay",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "tarvelName",
    "storageKey": null
  }
],
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "timeZone",
        "variableName": "timeZone"
      }
    ],
    "concreteType": "SidebarActivitySummary",
    "kind": "LinkedField",
    "name": "sidebarActivitySummary",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "unreadTotal",
        "storageKey": null
      },
      {
        "alias": null,
        "args": [
          {
            "kind": "Literal",
            "name": "first",
            "value": 50
          }
        ],
        "concreteType": "SidebarSummaryEvent",
        "kind": "LinkedField",
        "name": "todayEvents",
        "plural": true,
        "selections": (v1/*:: as any*/),
        "storageKey": "todayEvents(first:50)"
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SidebarSummaryEvent",
        "kind": "LinkedField",
        "name": "tomorrowFirstEvent",
        "plural": false,
        "selections": (v1/*:: as any*/),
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
    "name": "layoutSidebarActivitySummaryQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "layoutSidebarActivitySummaryQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "5ea34cb3f7031f5ea76894aae1f1d6e9",
    "id": null,
    "metadata": {},
    "name": "layoutSidebarActivitySummaryQuery",
    "operationKind": "query",
    "text": "query layoutSidebarActivitySummaryQuery(\n  $timeZone: String\n) {\n  sidebarActivitySummary(timeZone: $timeZone) {\n    unreadTotal\n    todayEvents(first: 50) {\n      id\n      title\n      startAt\n      endAt\n      isAllDay\n      tarvelName\n    }\n    tomorrowFirstEvent {\n      id\n      title\n      startAt\n      endAt\n      isAllDay\n      tarvelName\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "1a13957cb030cbc3c62b27c143420aed";

export default node;
