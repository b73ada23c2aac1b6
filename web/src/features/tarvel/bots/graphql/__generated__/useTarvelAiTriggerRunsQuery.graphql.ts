/**
 * @generated SignedSource<<6087b5fc4befa003156855a6fdd5caa1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelAiTriggerRunsQuery$variables = {
  first: number;
  triggerId: string;
};
export type useTarvelAiTriggerRunsQuery$data = {
  readonly tarvelAiTriggerRuns: ReadonlyArray<{
    readonly completedAt: string | null | undefined;
    readonly failureKind: string | null | undefined;
    readonly failureMessage: string | null | undefined;
    readonly id: string;
    readonly scheduledFor: string | null | undefined;
    readonly startedAt: string | null | undefined;
    readonly status: string;
    readonly toolCalls: ReadonlyArray<{
      readonly id: string;
      readonly status: string | null | undefined;
      readonly toolName: string;
    }>;
    readonly triggerId: string;
  }>;
};
export type useTarvelAiTriggerRunsQuery = {
  response: useTarvelAiTriggerRunsQuery$data;
  variables: useTarvelAiTriggerRunsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "triggerId"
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
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      },
      {
        "kind": "Variable",
        "name": "triggerId",
        "variableName": "triggerId"
      }
    ],
    "concreteType": "TarvelAiTriggerRun",
    "kind": "LinkedField",
    "name": "tarvelAiTriggerRuns",
    "plural": true,
    "selections": [
      (v2/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "triggerId",
        "storageKey": null
      },
      (v3/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "failureKind",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "failureMessage",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "scheduledFor",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "startedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "completedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelAiTriggerToolCall",
        "kind": "LinkedField",
        "name": "toolCalls",
        "plural": true,
        "selections": [
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "toolName",
            "storageKey": null
          },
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
    "name": "useTarvelAiTriggerRunsQuery",
    "selections": (v4/*:: as any*/),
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
    "name": "useTarvelAiTriggerRunsQuery",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "bcbd3f08b6d1fc0c478b658556f33785",
    "id": null,
    "metadata": {},
    "name": "useTarvelAiTriggerRunsQuery",
    "operationKind": "query",
    "text": "query useTarvelAiTriggerRunsQuery(\n  $triggerId: ID!\n  $first: Int!\n) {\n  tarvelAiTriggerRuns(triggerId: $triggerId, first: $first) {\n    id\n    triggerId\n    status\n    failureKind\n    failureMessage\n    scheduledFor\n    startedAt\n    completedAt\n    toolCalls {\n      id\n      toolName\n      status\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "0d5b8e30a8c411c91ccdddf28fc4a0e7";

export default node;
