/**
 * @generated SignedSource<<e01d682e1472e03da4eeba7446a74acd>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type meetingTranscriptOverlayQuery$variables = {
  eventId: string;
};
export type meetingTranscriptOverlayQuery$data = {
  readonly calendarEvent: {
    readonly id: string;
    readonly latestMeetingTranscriptArtifact: {
      readonly body: {
        readonly isLive: boolean | null | undefined;
        readonly timeline: ReadonlyArray<{
          readonly displayName: string | null | undefined;
          readonly id: string | null | undefined;
          readonly kind: string | null | undefined;
          readonly participantId: string | null | undefined;
          readonly speaker: string | null | undefined;
          readonly startSeconds: number | null | undefined;
          readonly text: string | null | undefined;
          readonly timestamp: string | null | undefined;
          readonly user: {
            readonly avatarUrl: string | null | undefined;
            readonly displayName: string | null | undefined;
            readonly handle: string | null | undefined;
            readonly id: string;
          } | null | undefined;
          readonly userId: string | null | undefined;
        }>;
      } | null | undefined;
      readonly id: string;
    } | null | undefined;
  } | null | undefined;
};
export type meetingTranscriptOverlayQuery = {
  response: meetingTranscriptOverlayQuery$data;
  variables: meetingTranscriptOverlayQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "eventId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "eventId"
      }
    ],
    "concreteType": "CalendarEvent",
    "kind": "LinkedField",
    "name": "calendarEvent",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "concreteType": "MeetingTranscriptArtifact",
        "kind": "LinkedField",
        "name": "latestMeetingTranscriptArtifact",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "concreteType": "MeetingTranscriptArtifactBody",
            "kind": "LinkedField",
            "name": "body",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "isLive",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "MeetingTranscriptArtifactTimelineItem",
                "kind": "LinkedField",
                "name": "timeline",
                "plural": true,
                "selections": [
                  (v1/*:: as any*/),
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "kind",
                    "storageKey": null
                  },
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
                    "name": "userId",
                    "storageKey": null
                  },
                  (v2/*:: as any*/),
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
                    "name": "participantId",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "concreteType": "User",
                    "kind": "LinkedField",
                    "name": "user",
                    "plural": false,
                    "selections": [
                      (v1/*:: as any*/),
                      (v2/*:: as any*/),
                      {
                        "alias": null,
                        "args": null,
                        "kind": "ScalarField",
                        "name": "handle",
                        "storageKey": null
                      },
                      {
                        "alias": null,
                        "args": null,
                        "kind": "ScalarField",
                        "name": "avatarUrl",
                        "storageKey": null
                      }
                    ],
                    "storageKey": null
                  }
                ],
                "storageKey": null
              }
            ],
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
    "name": "meetingTranscriptOverlayQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "meetingTranscriptOverlayQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "490bf0a33d460dfda8052e276fa1a081",
    "id": null,
    "metadata": {},
    "name": "meetingTranscriptOverlayQuery",
    "operationKind": "query",
    "text": "query meetingTranscriptOverlayQuery(\n  $eventId: ID!\n) {\n  calendarEvent(id: $eventId) {\n    id\n    latestMeetingTranscriptArtifact {\n      id\n      body {\n        isLive\n        timeline {\n          id\n          kind\n          text\n          timestamp\n          startSeconds\n          userId\n          displayName\n          speaker\n          participantId\n          user {\n            id\n            displayName\n            handle\n            avatarUrl\n          }\n        }\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "724f63d3503867a540f9a51e5be43159";

export default node;
