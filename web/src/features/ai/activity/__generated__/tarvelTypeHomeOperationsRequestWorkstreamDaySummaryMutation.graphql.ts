/**
 * @generated SignedSource<<79583176fca3c90f5fa4c47dce4b1480>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation$variables = {
  date: string;
  retry?: boolean | null | undefined;
  tarvelId: string;
};
export type tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation$data = {
  readonly requestTarvelWorkstreamDaySummary: {
    readonly date: string;
    readonly summaryError: string | null | undefined;
    readonly summaryStatus: string;
    readonly summaryText: string | null | undefined;
  } | null | undefined;
};
export type tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation = {
  response: tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation$data;
  variables: tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation$variables;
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
  "name": "retry"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = [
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
        "name": "retry",
        "variableName": "retry"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelWorkstreamDay",
    "kind": "LinkedField",
    "name": "requestTarvelWorkstreamDaySummary",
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
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "1ad07a6687c4290e57af14bda732b74e",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation(\n  $tarvelId: ID!\n  $date: String!\n  $retry: Boolean\n) {\n  requestTarvelWorkstreamDaySummary(tarvelId: $tarvelId, date: $date, retry: $retry) {\n    date\n    summaryStatus\n    summaryText\n    summaryError\n  }\n}\n"
  }
};
})();

(node as any).hash = "0b1e0ea622507d3beb3ff75f2d759efa";

export default node;
