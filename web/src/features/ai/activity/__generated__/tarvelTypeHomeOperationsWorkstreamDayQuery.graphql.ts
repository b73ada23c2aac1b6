/**
 * @generated SignedSource<<5b7f642b483bad62225ec25a62fdc252>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsWorkstreamDayQuery$variables = {
  date?: string | null | undefined;
  tarvelId: string;
};
export type tarvelTypeHomeOperationsWorkstreamDayQuery$data = {
  readonly tarvelWorkstreamDay: {
    readonly calendarEvents: ReadonlyArray<{
      readonly id: string;
      readonly startAt: string | null | undefined;
      readonly title: string | null | undefined;
    }>;
    readonly completedCount: number;
    readonly date: string;
    readonly humanActivity: ReadonlyArray<{
      readonly count: number;
      readonly objectKind: string;
      readonly title: string | null | undefined;
      readonly verb: string;
    }>;
    readonly isToday: boolean;
    readonly itemCount: number;
    readonly summaryEligible: boolean;
    readonly summaryError: string | null | undefined;
    readonly summaryStatus: string;
    readonly summaryText: string | null | undefined;
    readonly tasks: ReadonlyArray<{
      readonly id: string;
      readonly status: string | null | undefined;
      readonly title: string | null | undefined;
    }>;
    readonly timezone: string | null | undefined;
    readonly workstreams: ReadonlyArray<{
      readonly closeTrigger: string | null | undefined;
      readonly closedAt: string | null | undefined;
      readonly createdBy: {
        readonly actorId: string | null | undefined;
        readonly displayName: string | null | undefined;
      } | null | undefined;
      readonly finalOutcome: string | null | undefined;
      readonly id: string;
      readonly isOpen: boolean | null | undefined;
      readonly name: string | null | undefined;
      readonly status: string | null | undefined;
    }>;
  } | null | undefined;
};
export type tarvelTypeHomeOperationsWorkstreamDayQuery = {
  response: tarvelTypeHomeOperationsWorkstreamDayQuery$data;
  variables: tarvelTypeHomeOperationsWorkstreamDayQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "date"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "date",
        "variableName": "date"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelWorkstreamDay",
    "kind": "LinkedField",
    "name": "tarvelWorkstreamDay",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "date",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "timezone",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isToday",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "completedCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "itemCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "summaryEligible",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "summaryStatus",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "summaryText",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "summaryError",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelWorkstreamDaySession",
        "kind": "LinkedField",
        "name": "workstreams",
        "plural": true,
        "selections": [
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "name",
            "storageKey": null
          },
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "isOpen",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "closedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "closeTrigger",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "finalOutcome",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "WorkstreamCreator",
            "kind": "LinkedField",
            "name": "createdBy",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "actorId",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "displayName",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelWorkstreamDayHumanActivity",
        "kind": "LinkedField",
        "name": "humanActivity",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "verb",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "objectKind",
            "storageKey": null
          },
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "count",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "CalendarEvent",
        "kind": "LinkedField",
        "name": "calendarEvents",
        "plural": true,
        "selections": [
          (v2/*:: as any*/),
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "startAt",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelWorkstreamDayTask",
        "kind": "LinkedField",
        "name": "tasks",
        "plural": true,
        "selections": [
          (v2/*:: as any*/),
          (v4/*:: as any*/),
          (v3/*:: as any*/)
        ],
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelTypeHomeOperationsWorkstreamDayQuery",
    "selections": (v5/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsWorkstreamDayQuery",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "50c13ad27632ce022ae93a41bca40d39",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsWorkstreamDayQuery",
    "operationKind": "query",
    "text": "query tarvelTypeHomeOperationsWorkstreamDayQuery(\n  $tarvelId: ID!\n  $date: String\n) {\n  tarvelWorkstreamDay(tarvelId: $tarvelId, date: $date) {\n    date\n    timezone\n    isToday\n    completedCount\n    itemCount\n    summaryEligible\n    summaryStatus\n    summaryText\n    summaryError\n    workstreams {\n      id\n      name\n      status\n      isOpen\n      closedAt\n      closeTrigger\n      finalOutcome\n      createdBy {\n        actorId\n        displayName\n      }\n    }\n    humanActivity {\n      verb\n      objectKind\n      title\n      count\n    }\n    calendarEvents {\n      id\n      title\n      startAt\n    }\n    tasks {\n      id\n      title\n      status\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "5f4dc8dc0c33bfb544ead26f3284ea62";

export default node;
