/**
 * @generated SignedSource<<af795d384a912fd69fda19d02b533b79>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type chatSyncAdapterRowChangedSubscription$variables = {
  tarvelId: string;
  threadRootId?: string | null | undefined;
};
export type chatSyncAdapterRowChangedSubscription$data = {
  readonly tarvelChatRowChanged: {
    readonly cursor: string | null | undefined;
    readonly hasMore: boolean | null | undefined;
    readonly rows: ReadonlyArray<{
      readonly createdAt: string | null | undefined;
      readonly deletedAt: string | null | undefined;
      readonly messageId: string;
      readonly parentMessageId: string | null | undefined;
      readonly payload: unknown | null | undefined;
      readonly rowVersion: string | null | undefined;
      readonly sourceFreshnessAt: string | null | undefined;
      readonly tarvelId: string;
      readonly updatedAt: string | null | undefined;
    }>;
    readonly serverTime: string | null | undefined;
  };
};
export type chatSyncAdapterRowChangedSubscription = {
  response: chatSyncAdapterRowChangedSubscription$data;
  variables: chatSyncAdapterRowChangedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "threadRootId"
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
      },
      {
        "kind": "Variable",
        "name": "threadRootId",
        "variableName": "threadRootId"
      }
    ],
    "concreteType": "TarvelChatDelta",
    "kind": "LinkedField",
    "name": "tarvelChatRowChanged",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelChatRow",
        "kind": "LinkedField",
        "name": "rows",
        "plural": true,
        "selections": [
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
            "name": "messageId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sourceFreshnessAt",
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
            "name": "parentMessageId",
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
            "name": "rowVersion",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "updatedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "deletedAt",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "serverTime",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "hasMore",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "cursor",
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
    "name": "chatSyncAdapterRowChangedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "chatSyncAdapterRowChangedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "1b654f9443fe4250af507b8ea2dd5593",
    "id": null,
    "metadata": {},
    "name": "chatSyncAdapterRowChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription chatSyncAdapterRowChangedSubscription(\n  $tarvelId: ID!\n  $threadRootId: ID\n) {\n  tarvelChatRowChanged(tarvelId: $tarvelId, threadRootId: $threadRootId) {\n    rows {\n      tarvelId\n      messageId\n      sourceFreshnessAt\n      createdAt\n      parentMessageId\n      payload\n      rowVersion\n      updatedAt\n      deletedAt\n    }\n    serverTime\n    hasMore\n    cursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "a344f09dd82f87bb245cc1d8e757c3a9";

export default node;
