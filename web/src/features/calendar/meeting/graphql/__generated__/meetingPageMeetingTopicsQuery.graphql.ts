/**
 * @generated SignedSource<<4e9161549e0606076468c2dc1209eac1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type meetingPageMeetingTopicsQuery$variables = {
  tarvelId: string;
};
export type meetingPageMeetingTopicsQuery$data = {
  readonly meetingTopics: ReadonlyArray<{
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
  }>;
};
export type meetingPageMeetingTopicsQuery = {
  response: meetingPageMeetingTopicsQuery$data;
  variables: meetingPageMeetingTopicsQuery$variables;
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
    "name": "meetingTopics",
    "plural": true,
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
    "name": "meetingPageMeetingTopicsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "meetingPageMeetingTopicsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c80e850e6c1f257573efd8ce9158fef7",
    "id": null,
    "metadata": {},
    "name": "meetingPageMeetingTopicsQuery",
    "operationKind": "query",
    "text": "query meetingPageMeetingTopicsQuery(\n  $tarvelId: ID!\n) {\n  meetingTopics(tarvelId: $tarvelId) {\n    id\n    tarvelId\n    meetingId\n    sequence\n    title\n    notes\n    status\n    startedAt\n    endedAt\n    notesGeneratedAt\n    forming\n  }\n}\n"
  }
};
})();

(node as any).hash = "1c0a5303eeb09a90f08318b78611f937";

export default node;
