/**
 * @generated SignedSource<<5e2f1b0dbc276983fe9385d62174619b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventChatDesktopQuery$variables = {
  eventId: string;
  userId: string;
};
export type calendarEventChatDesktopQuery$data = {
  readonly artifactChat: {
    readonly id: string;
    readonly rootMessageId: string | null | undefined;
    readonly tarvelId: string;
    readonly title: string | null | undefined;
    readonly unreadReplyCount: number | null | undefined;
  } | null | undefined;
  readonly artifactLocation: {
    readonly id: string;
    readonly tarvel: {
      readonly displayName: string | null | undefined;
      readonly id: string;
      readonly isMember: boolean | null | undefined;
      readonly name: string;
      readonly viewerRole: string | null | undefined;
      readonly visibility: string | null | undefined;
    };
  } | null | undefined;
  readonly user: {
    readonly id: string;
    readonly isAdmin: boolean | null | undefined;
  } | null | undefined;
};
export type calendarEventChatDesktopQuery = {
  response: calendarEventChatDesktopQuery$data;
  variables: calendarEventChatDesktopQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "eventId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "userId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = [
  {
    "kind": "Variable",
    "name": "artifactId",
    "variableName": "eventId"
  },
  {
    "kind": "Literal",
    "name": "artifactType",
    "value": "calendar_event"
  }
],
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "userId"
      }
    ],
    "concreteType": "User",
    "kind": "LinkedField",
    "name": "user",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isAdmin",
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": (v2/*:: as any*/),
    "concreteType": "ArtifactLocation",
    "kind": "LinkedField",
    "name": "artifactLocation",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "concreteType": "Tarvel",
        "kind": "LinkedField",
        "name": "tarvel",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "name",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "displayName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "isMember",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "viewerRole",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "visibility",
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": (v2/*:: as any*/),
    "concreteType": "ArtifactChat",
    "kind": "LinkedField",
    "name": "artifactChat",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "rootMessageId",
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
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "unreadReplyCount",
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
    "name": "calendarEventChatDesktopQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventChatDesktopQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "d3c171313978f0da40e012b9ec755901",
    "id": null,
    "metadata": {},
    "name": "calendarEventChatDesktopQuery",
    "operationKind": "query",
    "text": "query calendarEventChatDesktopQuery(\n  $eventId: ID!\n  $userId: ID!\n) {\n  user(id: $userId) {\n    id\n    isAdmin\n  }\n  artifactLocation(artifactId: $eventId, artifactType: \"calendar_event\") {\n    id\n    tarvel {\n      id\n      name\n      displayName\n      isMember\n      viewerRole\n      visibility\n    }\n  }\n  artifactChat(artifactId: $eventId, artifactType: \"calendar_event\") {\n    id\n    rootMessageId\n    title\n    tarvelId\n    unreadReplyCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "ce33182fa8a85e8581ec238065ddf22e";

export default node;
