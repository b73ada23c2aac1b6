/**
 * @generated SignedSource<<b37ed718cf4aee7c52236e6e06006559>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsDismissLinkPreviewMutation$variables = {
  messageId: string;
  url: string;
};
export type tarvelSlugMutationOperationsDismissLinkPreviewMutation$data = {
  readonly dismissLinkPreview: {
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
};
export type tarvelSlugMutationOperationsDismissLinkPreviewMutation = {
  response: tarvelSlugMutationOperationsDismissLinkPreviewMutation$data;
  variables: tarvelSlugMutationOperationsDismissLinkPreviewMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "messageId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "url"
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
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "messageId",
        "variableName": "messageId"
      },
      {
        "kind": "Variable",
        "name": "url",
        "variableName": "url"
      }
    ],
    "concreteType": "TarvelMessage",
    "kind": "LinkedField",
    "name": "dismissLinkPreview",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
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
          (v1/*:: as any*/),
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
          (v1/*:: as any*/),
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
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugMutationOperationsDismissLinkPreviewMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsDismissLinkPreviewMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "fdc945d50940b08a116fb69aceaab845",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsDismissLinkPreviewMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsDismissLinkPreviewMutation(\n  $messageId: ID!\n  $url: String!\n) {\n  dismissLinkPreview(messageId: $messageId, url: $url) {\n    id\n    clientMessageId\n    type\n    payload\n    createdAt\n    actorUserId\n    actor {\n      id\n      displayName\n      handle\n      avatarUrl\n      presenceStatus\n    }\n    guestDisplayName\n    workstreamId\n    parentMessageId\n    replyCount\n    threadTitle\n    closedAt\n    deletedAt\n    editedAt\n    editedByUserId\n    attachments {\n      id\n      filename\n      contentType\n      sizeBytes\n      url\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "7b8e618448c0c50562f7ac7f0aeedd32";

export default node;
