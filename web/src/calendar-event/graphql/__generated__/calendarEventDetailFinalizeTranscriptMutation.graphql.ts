/**
 * @generated SignedSource<<4400e3ea46eefe660649b048a59aa346>>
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
        "kind": "ClientExtension",
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "status",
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
    "cacheID": "d0938ce5c224f7e52c12d3ec2779926c",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailFinalizeTranscriptMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailFinalizeTranscriptMutation(\n  $id: ID!\n) {\n  finalizeMeetingTranscript(id: $id) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "7c60cbfb43141c673ed709e36f19d067";

export default node;
