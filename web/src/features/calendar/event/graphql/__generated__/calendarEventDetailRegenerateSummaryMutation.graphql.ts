/**
 * @generated SignedSource<<3dac4f942d05429b08c0d64fd59b12f3>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventDetailRegenerateSummaryMutation$variables = {
  id: string;
};
export type calendarEventDetailRegenerateSummaryMutation$data = {
  readonly regenerateMeetingTranscriptSummary: {
    readonly id: string;
    readonly summaryStatus: string | null | undefined;
  };
};
export type calendarEventDetailRegenerateSummaryMutation = {
  response: calendarEventDetailRegenerateSummaryMutation$data;
  variables: calendarEventDetailRegenerateSummaryMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "MeetingTranscript",
    "kind": "LinkedField",
    "name": "regenerateMeetingTranscriptSummary",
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
        "name": "summaryStatus",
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
    "name": "calendarEventDetailRegenerateSummaryMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailRegenerateSummaryMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ad82a3269dec65a80b420fad346b6c85",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailRegenerateSummaryMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailRegenerateSummaryMutation(\n  $id: ID!\n) {\n  regenerateMeetingTranscriptSummary(id: $id) {\n    id\n    summaryStatus\n  }\n}\n"
  }
};
})();

(node as any).hash = "069befd5afd63fadee78c35394024206";

export default node;
