/**
 * @generated SignedSource<<24aa33f18f92ba40233cc6db7239ad05>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsCloseTarvelThreadMutation$variables = {
  rootMessageId: string;
  tarvelId: string;
};
export type tarvelSlugMutationOperationsCloseTarvelThreadMutation$data = {
  readonly closeTarvelThread: {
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
    readonly systemMessage: {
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
  } | null | undefined;
};
export type tarvelSlugMutationOperationsCloseTarvelThreadMutation = {
  response: tarvelSlugMutationOperationsCloseTarvelThreadMutation$data;
  variables: tarvelSlugMutationOperationsCloseTarvelThreadMutation$variables;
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
    "concreteType": "TarvelThreadChange",
    "kind": "LinkedField",
    "name": "closeTarvelThread",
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
        "name": "systemMessage",
        "plural": false,
        "selections": (v3/*:: as any*/),
        "storageKey": null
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
    "name": "tarvelSlugMutationOperationsCloseTarvelThreadMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsCloseTarvelThreadMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "98edea66ee3f619d31aecc7379a9afc9",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsCloseTarvelThreadMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsCloseTarvelThreadMutation(\n  $tarvelId: ID!\n  $rootMessageId: ID!\n) {\n  closeTarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId) {\n    rootMessage {\n      id\n      clientMessageId\n      type\n      payload\n      createdAt\n      actorUserId\n      actor {\n        id\n        displayName\n        handle\n        avatarUrl\n        presenceStatus\n      }\n      guestDisplayName\n      workstreamId\n      parentMessageId\n      replyCount\n      threadTitle\n      closedAt\n      deletedAt\n      editedAt\n      editedByUserId\n      attachments {\n        id\n        filename\n        contentType\n        sizeBytes\n        url\n      }\n    }\n    systemMessage {\n      id\n      clientMessageId\n      type\n      payload\n      createdAt\n      actorUserId\n      actor {\n        id\n        displayName\n        handle\n        avatarUrl\n        presenceStatus\n      }\n      guestDisplayName\n      workstreamId\n      parentMessageId\n      replyCount\n      threadTitle\n      closedAt\n      deletedAt\n      editedAt\n      editedByUserId\n      attachments {\n        id\n        filename\n        contentType\n        sizeBytes\n        url\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "45e474d2b0b7dab33db0b48feecbf45e";

export default node;
