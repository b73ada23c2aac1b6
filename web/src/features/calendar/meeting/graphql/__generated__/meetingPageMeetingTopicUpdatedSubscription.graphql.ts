/**
 * @generated SignedSource<<44feee1300637ecd27d2c655189fa8fd>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type meetingPageMeetingTopicUpdatedSubscription$variables = {
  tarvelId: string;
};
export type meetingPageMeetingTopicUpdatedSubscription$data = {
  readonly meetingTopicUpdated: {
    readonly endedAt: string | null | undefined;
    readonly forming: boolean | null | undefined;
    readonly id: string;
    readonly meetingId: string | null | undefined;
    readonly notes: unknown | null | undefined;
    readonly notesGeneratedAt: string | null | undefined;
    readonly sequence: number;
    readonly startedAt: string | null | undefined;
    readonly status: string;
    readonly tarvelId: string;
    readonly title: string | null | undefined;
  };
};
export type meetingPageMeetingTopicUpdatedSubscription = {
  response: meetingPageMeetingTopicUpdatedSubscription$data;
  variables: meetingPageMeetingTopicUpdatedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "MeetingTopic",
    "kind": "LinkedField",
    "name": "meetingTopicUpdated",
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
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "meetingId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "sequence",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "title",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "notes",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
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
        "name": "endedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "notesGeneratedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "forming",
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
    "name": "meetingPageMeetingTopicUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "meetingPageMeetingTopicUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "9af082916e8c93739a15ffef2114a6e8",
    "id": null,
    "metadata": {},
    "name": "meetingPageMeetingTopicUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription meetingPageMeetingTopicUpdatedSubscription(\n  $tarvelId: ID!\n) {\n  meetingTopicUpdated(tarvelId: $tarvelId) {\n    id\n    tarvelId\n    meetingId\n    sequence\n    title\n    notes\n    status\n    startedAt\n    endedAt\n    notesGeneratedAt\n    forming\n  }\n}\n"
  }
};
})();

(node as any).hash = "905a27b1b88fcb9821ac6404fa92584e";

export default node;
