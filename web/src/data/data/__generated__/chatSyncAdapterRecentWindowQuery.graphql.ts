/**
 * @generated SignedSource<<94981c15bdd1ceabd442eab065b876fd>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type chatSyncAdapterRecentWindowQuery$variables = {
  limit?: number | null | undefined;
  tarvelId: string;
  threadRootId?: string | null | undefined;
};
export type chatSyncAdapterRecentWindowQuery$data = {
  readonly tarvelChatRecentWindow: {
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
export type chatSyncAdapterRecentWindowQuery = {
  response: chatSyncAdapterRecentWindowQuery$data;
  variables: chatSyncAdapterRecentWindowQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "limit"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "threadRootId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "limit",
        "variableName": "limit"
      },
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
    "name": "tarvelChatRecentWindow",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "chatSyncAdapterRecentWindowQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "chatSyncAdapterRecentWindowQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "140931d0dbf14fdec293de7eedb9d37a",
    "id": null,
    "metadata": {},
    "name": "chatSyncAdapterRecentWindowQuery",
    "operationKind": "query",
    "text": "query chatSyncAdapterRecentWindowQuery(\n  $tarvelId: ID!\n  $limit: Int\n  $threadRootId: ID\n) {\n  tarvelChatRecentWindow(tarvelId: $tarvelId, limit: $limit, threadRootId: $threadRootId) {\n    rows {\n      tarvelId\n      messageId\n      sourceFreshnessAt\n      createdAt\n      parentMessageId\n      payload\n      rowVersion\n      updatedAt\n      deletedAt\n    }\n    serverTime\n    hasMore\n    cursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "7704aee76ac40aacbc817bfb0a7a251e";

export default node;
