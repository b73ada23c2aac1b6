/**
 * @generated SignedSource<<3f49b20b77e195aacc05777952516918>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventDetailMeetingTranscriptUpdatedSubscription$variables = {
  id: string;
};
export type calendarEventDetailMeetingTranscriptUpdatedSubscription$data = {
  readonly meetingTranscriptUpdated: {
    readonly kind: string;
    readonly snippet: {
      readonly displayName: string | null | undefined;
      readonly endSeconds: number | null | undefined;
      readonly id: string | null | undefined;
      readonly kind: string | null | undefined;
      readonly speaker: string | null | undefined;
      readonly startSeconds: number | null | undefined;
      readonly text: string | null | undefined;
      readonly timestamp: string | null | undefined;
      readonly userId: string | null | undefined;
    } | null | undefined;
  };
};
export type calendarEventDetailMeetingTranscriptUpdatedSubscription = {
  response: calendarEventDetailMeetingTranscriptUpdatedSubscription$data;
  variables: calendarEventDetailMeetingTranscriptUpdatedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "MeetingTranscriptUpdate",
    "kind": "LinkedField",
    "name": "meetingTranscriptUpdated",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "concreteType": "MeetingTranscriptSnippet",
        "kind": "LinkedField",
        "name": "snippet",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "id",
            "storageKey": null
          },
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "text",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "timestamp",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "startSeconds",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "endSeconds",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "speaker",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "userId",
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
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarEventDetailMeetingTranscriptUpdatedSubscription",
    "selections": (v2/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailMeetingTranscriptUpdatedSubscription",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "42340daa3f7347c604836d054acbe906",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailMeetingTranscriptUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription calendarEventDetailMeetingTranscriptUpdatedSubscription(\n  $id: ID!\n) {\n  meetingTranscriptUpdated(id: $id) {\n    kind\n    snippet {\n      id\n      kind\n      text\n      timestamp\n      startSeconds\n      endSeconds\n      speaker\n      userId\n      displayName\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "e8d999c3ec71b5c589179b488474327f";

export default node;
