/**
 * @generated SignedSource<<f2cc46f7fbcc05d1d19619a1c8854462>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation$variables = {
  messageId: string;
};
export type tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation$data = {
  readonly removeTarvelMessageFromThread: {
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
export type tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation = {
  response: tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation$data;
  variables: tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "messageId"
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
      }
    ],
    "concreteType": "TarvelMessage",
    "kind": "LinkedField",
    "name": "removeTarvelMessageFromThread",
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
    "name": "tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "54f1009305004e5ca9e42bdaccabc0b0",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation(\n  $messageId: ID!\n) {\n  removeTarvelMessageFromThread(messageId: $messageId) {\n    id\n    clientMessageId\n    type\n    payload\n    createdAt\n    actorUserId\n    actor {\n      id\n      displayName\n      handle\n      avatarUrl\n      presenceStatus\n    }\n    guestDisplayName\n    workstreamId\n    parentMessageId\n    replyCount\n    threadTitle\n    closedAt\n    deletedAt\n    editedAt\n    editedByUserId\n    attachments {\n      id\n      filename\n      contentType\n      sizeBytes\n      url\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "85b3efc2051b0a435edef7a40e9175ec";

export default node;
