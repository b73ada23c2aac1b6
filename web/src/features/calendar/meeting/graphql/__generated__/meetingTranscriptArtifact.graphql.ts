/**
 * @generated SignedSource<<c5fdf493a6b400768a3603cfc3980aa2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type meetingTranscriptArtifact$data = {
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
  readonly " $fragmentType": "meetingTranscriptArtifact";
};
export type meetingTranscriptArtifact$key = {
  readonly " $data"?: meetingTranscriptArtifact$data;
  readonly " $fragmentSpreads": FragmentRefs<"meetingTranscriptArtifact">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "meetingTranscriptArtifact",
  "selections": [
    (v0/*:: as any*/),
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
            (v0/*:: as any*/),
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
            (v1/*:: as any*/),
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
                (v0/*:: as any*/),
                (v1/*:: as any*/),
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
  "type": "MeetingTranscriptArtifact",
  "abstractKey": null
};
})();

(node as any).hash = "534c5ef3e5abf957a9dc1336143ad5ae";

export default node;
