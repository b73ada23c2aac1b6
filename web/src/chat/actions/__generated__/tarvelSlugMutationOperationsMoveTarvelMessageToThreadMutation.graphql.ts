/**
 * @generated SignedSource<<9794dd8cf81e49da8a2db5f86310f9ea>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation$variables = {
  messageId: string;
  targetThreadRootMessageId: string;
};
export type tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation$data = {
  readonly moveTarvelMessageToThread: {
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
export type tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation = {
  response: tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation$data;
  variables: tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation$variables;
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
    "name": "targetThreadRootMessageId"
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
        "name": "targetThreadRootMessageId",
        "variableName": "targetThreadRootMessageId"
      }
    ],
    "concreteType": "TarvelMessage",
    "kind": "LinkedField",
    "name": "moveTarvelMessageToThread",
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
    "name": "tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "b457308c4f5231cf2adc8bcd2c5a591d",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation(\n  $messageId: ID!\n  $targetThreadRootMessageId: ID!\n) {\n  moveTarvelMessageToThread(messageId: $messageId, targetThreadRootMessageId: $targetThreadRootMessageId) {\n    id\n    clientMessageId\n    type\n    payload\n    createdAt\n    actorUserId\n    actor {\n      id\n      displayName\n      handle\n      avatarUrl\n      presenceStatus\n    }\n    guestDisplayName\n    workstreamId\n    parentMessageId\n    replyCount\n    threadTitle\n    closedAt\n    deletedAt\n    editedAt\n    editedByUserId\n    attachments {\n      id\n      filename\n      contentType\n      sizeBytes\n      url\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "aa6caa6ef0bdc9fc0ac55195918fed53";

export default node;
