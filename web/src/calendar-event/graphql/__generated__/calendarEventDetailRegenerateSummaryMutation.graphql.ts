/**
 * @generated SignedSource<<d7c37bc9336236a90c75f8e48c3b774e>>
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
        "kind": "ClientExtension",
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "summaryStatus",
            "storageKey": null
          }
        ]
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
    "cacheID": "5b0067fe15cae78344a619155ba38461",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailRegenerateSummaryMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailRegenerateSummaryMutation(\n  $id: ID!\n) {\n  regenerateMeetingTranscriptSummary(id: $id) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "069befd5afd63fadee78c35394024206";

export default node;
