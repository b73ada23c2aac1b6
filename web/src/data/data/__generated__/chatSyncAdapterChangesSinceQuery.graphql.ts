/**
 * @generated SignedSource<<5a048965780b270aa907a791c10c9cb4>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type chatSyncAdapterChangesSinceQuery$variables = {
  cursor?: string | null | undefined;
  since?: string | null | undefined;
  tarvelId: string;
  threadRootId?: string | null | undefined;
};
export type chatSyncAdapterChangesSinceQuery$data = {
  readonly tarvelChatChangesSince: {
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
export type chatSyncAdapterChangesSinceQuery = {
  response: chatSyncAdapterChangesSinceQuery$data;
  variables: chatSyncAdapterChangesSinceQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "cursor"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "since"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "threadRootId"
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "cursor",
        "variableName": "cursor"
      },
      {
        "kind": "Variable",
        "name": "since",
        "variableName": "since"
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
    "name": "tarvelChatChangesSince",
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
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "chatSyncAdapterChangesSinceQuery",
    "selections": (v4/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "chatSyncAdapterChangesSinceQuery",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "da503e40a91b77f594fcb386941fde46",
    "id": null,
    "metadata": {},
    "name": "chatSyncAdapterChangesSinceQuery",
    "operationKind": "query",
    "text": "query chatSyncAdapterChangesSinceQuery(\n  $tarvelId: ID!\n  $since: DateTime\n  $cursor: String\n  $threadRootId: ID\n) {\n  tarvelChatChangesSince(tarvelId: $tarvelId, since: $since, cursor: $cursor, threadRootId: $threadRootId) {\n    rows {\n      tarvelId\n      messageId\n      sourceFreshnessAt\n      createdAt\n      parentMessageId\n      payload\n      rowVersion\n      updatedAt\n      deletedAt\n    }\n    serverTime\n    hasMore\n    cursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "ea12dd7b479a81c0d509e66235d091f7";

export default node;
