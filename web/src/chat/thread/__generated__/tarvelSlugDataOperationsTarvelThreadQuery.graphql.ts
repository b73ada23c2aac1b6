/**
 * @generated SignedSource<<0cec776e17a454b0746ea12bf9eaa621>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugDataOperationsTarvelThreadQuery$variables = {
  rootMessageId: string;
  tarvelId: string;
};
export type tarvelSlugDataOperationsTarvelThreadQuery$data = {
  readonly tarvelThread: {
    readonly attachedWorkstreams: ReadonlyArray<{
      readonly attachedAt: string | null | undefined;
      readonly attachmentId: string | null | undefined;
      readonly workstream: {
        readonly createdByUserId: string | null | undefined;
        readonly id: string;
        readonly isOpen: boolean | null | undefined;
        readonly name: string | null | undefined;
        readonly status: string | null | undefined;
      } | null | undefined;
    }>;
    readonly firstUnreadReplyId: string | null | undefined;
    readonly homeTarvelId: string | null | undefined;
    readonly replies: ReadonlyArray<{
      readonly actor: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly handle: string | null | undefined;
        readonly id: string;
        readonly presenceStatus: string | null | undefined;
      } | null | undefined;
      readonly actorUserId: string | null | undefined;
      readonly attachments: ReadonlyArray<{
        readonly contentType: string | null | undefined;
        readonly filename: string | null | undefined;
        readonly id: string;
        readonly sizeBytes: number | null | undefined;
        readonly url: string | null | undefined;
      }> | null | undefined;
      readonly clientMessageId: string | null | undefined;
      readonly closedAt: string | null | undefined;
      readonly createdAt: string;
      readonly deletedAt: string | null | undefined;
      readonly editedAt: string | null | undefined;
      readonly editedByUserId: string | null | undefined;
      readonly guestDisplayName: string | null | undefined;
      readonly id: string;
      readonly parentMessageId: string | null | undefined;
      readonly payload: unknown | null | undefined;
      readonly replyCount: number | null | undefined;
      readonly threadTitle: string | null | undefined;
      readonly type: string;
      readonly workstreamId: string | null | undefined;
    }>;
    readonly replyCoverageComplete: boolean;
    readonly rootMessage: {
      readonly actor: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly handle: string | null | undefined;
        readonly id: string;
        readonly presenceStatus: string | null | undefined;
      } | null | undefined;
      readonly actorUserId: string | null | undefined;
      readonly attachments: ReadonlyArray<{
        readonly contentType: string | null | undefined;
        readonly filename: string | null | undefined;
        readonly id: string;
        readonly sizeBytes: number | null | undefined;
        readonly url: string | null | undefined;
      }> | null | undefined;
      readonly clientMessageId: string | null | undefined;
      readonly closedAt: string | null | undefined;
      readonly createdAt: string;
      readonly deletedAt: string | null | undefined;
      readonly editedAt: string | null | undefined;
      readonly editedByUserId: string | null | undefined;
      readonly guestDisplayName: string | null | undefined;
      readonly id: string;
      readonly parentMessageId: string | null | undefined;
      readonly payload: unknown | null | undefined;
      readonly replyCount: number | null | undefined;
      readonly threadTitle: string | null | undefined;
      readonly type: string;
      readonly workstreamId: string | null | undefined;
    } | null | undefined;
    readonly title: string | null | undefined;
  } | null | undefined;
};
export type tarvelSlugDataOperationsTarvelThreadQuery = {
  response: tarvelSlugDataOperationsTarvelThreadQuery$data;
  variables: tarvelSlugDataOperationsTarvelThreadQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "rootMessageId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = [
  (v2/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "clientMessageId",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "type",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "payload",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "createdAt",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "actorUserId",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "concreteType": "User",
    "kind": "LinkedField",
    "name": "actor",
    "plural": false,
    "selections": [
      (v2/*:: as any*/),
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
        "name": "handle",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "avatarUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "presenceStatus",
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "guestDisplayName",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "workstreamId",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "parentMessageId",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "replyCount",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "threadTitle",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "closedAt",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "deletedAt",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "editedAt",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "editedByUserId",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "concreteType": "TarvelMessageAttachment",
    "kind": "LinkedField",
    "name": "attachments",
    "plural": true,
    "selections": [
      (v2/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "filename",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "contentType",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "sizeBytes",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "url",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
],
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "rootMessageId",
        "variableName": "rootMessageId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelThread",
    "kind": "LinkedField",
    "name": "tarvelThread",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelMessage",
        "kind": "LinkedField",
        "name": "rootMessage",
        "plural": false,
        "selections": (v3/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelMessage",
        "kind": "LinkedField",
        "name": "replies",
        "plural": true,
        "selections": (v3/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "replyCoverageComplete",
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
        "name": "firstUnreadReplyId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "homeTarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": [
          {
            "kind": "Literal",
            "name": "first",
            "value": 25
          }
        ],
        "concreteType": "TarvelThreadAttachedWorkstream",
        "kind": "LinkedField",
        "name": "attachedWorkstreams",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "attachmentId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "attachedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelThreadWorkstream",
            "kind": "LinkedField",
            "name": "workstream",
            "plural": false,
            "selections": [
              (v2/*:: as any*/),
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
                "name": "status",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "isOpen",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "createdByUserId",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": "attachedWorkstreams(first:25)"
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugDataOperationsTarvelThreadQuery",
    "selections": (v4/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelSlugDataOperationsTarvelThreadQuery",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "9332992dbef206cdeea231b68f85dfa4",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugDataOperationsTarvelThreadQuery",
    "operationKind": "query",
    "text": "query tarvelSlugDataOperationsTarvelThreadQuery(\n  $tarvelId: ID!\n  $rootMessageId: ID!\n) {\n  tarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId) {\n    rootMessage {\n      id\n      clientMessageId\n      type\n      payload\n      createdAt\n      actorUserId\n      actor {\n        id\n        displayName\n        handle\n        avatarUrl\n        presenceStatus\n      }\n      guestDisplayName\n      workstreamId\n      parentMessageId\n      replyCount\n      threadTitle\n      closedAt\n      deletedAt\n      editedAt\n      editedByUserId\n      attachments {\n        id\n        filename\n        contentType\n        sizeBytes\n        url\n      }\n    }\n    replies {\n      id\n      clientMessageId\n      type\n      payload\n      createdAt\n      actorUserId\n      actor {\n        id\n        displayName\n        handle\n        avatarUrl\n        presenceStatus\n      }\n      guestDisplayName\n      workstreamId\n      parentMessageId\n      replyCount\n      threadTitle\n      closedAt\n      deletedAt\n      editedAt\n      editedByUserId\n      attachments {\n        id\n        filename\n        contentType\n        sizeBytes\n        url\n      }\n    }\n    replyCoverageComplete\n    title\n    firstUnreadReplyId\n    homeTarvelId\n    attachedWorkstreams(first: 25) {\n      attachmentId\n      attachedAt\n      workstream {\n        id\n        name\n        status\n        isOpen\n        createdByUserId\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "e034d0e1018fd09e7682cb8a88864b59";

export default node;
