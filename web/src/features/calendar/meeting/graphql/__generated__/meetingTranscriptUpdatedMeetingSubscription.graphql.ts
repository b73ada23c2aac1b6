/**
 * @generated SignedSource<<f6edf01dffe10fa4b0fa6b02c8e3f102>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type meetingTranscriptUpdatedMeetingSubscription$variables = {
  id: string;
};
export type meetingTranscriptUpdatedMeetingSubscription$data = {
  readonly meetingTranscriptUpdated: {
    readonly artifact: {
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
    readonly kind: string;
  };
};
export type meetingTranscriptUpdatedMeetingSubscription = {
  response: meetingTranscriptUpdatedMeetingSubscription$data;
  variables: meetingTranscriptUpdatedMeetingSubscription$variables;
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
  "name": "displayName",
  "storageKey": null
},
v4 = [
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
        "concreteType": "MeetingTranscriptArtifact",
        "kind": "LinkedField",
        "name": "artifact",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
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
                  (v2/*:: as any*/),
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
                    "name": "userId",
                    "storageKey": null
                  },
                  (v3/*:: as any*/),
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
                      (v2/*:: as any*/),
                      (v3/*:: as any*/),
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
    "name": "meetingTranscriptUpdatedMeetingSubscription",
    "selections": (v4/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "meetingTranscriptUpdatedMeetingSubscription",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "f0584cc61786e5a237687167a06cf089",
    "id": null,
    "metadata": {},
    "name": "meetingTranscriptUpdatedMeetingSubscription",
    "operationKind": "subscription",
    "text": "subscription meetingTranscriptUpdatedMeetingSubscription(\n  $id: ID!\n) {\n  meetingTranscriptUpdated(id: $id) {\n    kind\n    artifact {\n      id\n      body {\n        isLive\n        timeline {\n          id\n          kind\n          text\n          timestamp\n          startSeconds\n          userId\n          displayName\n          speaker\n          participantId\n          user {\n            id\n            displayName\n            handle\n            avatarUrl\n          }\n        }\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "a5ca2b9402cd6d23c4a749d5f21d3be0";

export default node;
