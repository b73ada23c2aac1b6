/**
 * @generated SignedSource<<d7ad9decbf37a9a0a8f5f1d85d5895dc>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventDetailFinalizeTranscriptMutation$variables = {
  id: string;
};
export type calendarEventDetailFinalizeTranscriptMutation$data = {
  readonly finalizeMeetingTranscript: {
    readonly id: string;
    readonly status: string | null | undefined;
  };
};
export type calendarEventDetailFinalizeTranscriptMutation = {
  response: calendarEventDetailFinalizeTranscriptMutation$data;
  variables: calendarEventDetailFinalizeTranscriptMutation$variables;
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
    "name": "finalizeMeetingTranscript",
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
    "name": "calendarEventDetailFinalizeTranscriptMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailFinalizeTranscriptMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "68750ad1637df6e9342d19b3a7b87b83",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailFinalizeTranscriptMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailFinalizeTranscriptMutation(\n  $id: ID!\n) {\n  finalizeMeetingTranscript(id: $id) {\n    id\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "7c60cbfb43141c673ed709e36f19d067";

export default node;
