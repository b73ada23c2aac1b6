/**
 * @generated SignedSource<<e25700a2a8ea9793e97b67434af8e66d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type activitySyncAdapterChangesSinceQuery$variables = {
  cursor?: string | null | undefined;
  limit?: number | null | undefined;
  since?: string | null | undefined;
};
export type activitySyncAdapterChangesSinceQuery$data = {
  readonly activityFeedChangesSince: {
    readonly cursor: string | null | undefined;
    readonly entries: ReadonlyArray<{
      readonly accountId: string | null | undefined;
      readonly activityType: string;
      readonly deletedAt: string | null | undefined;
      readonly lastSignalAt: string | null | undefined;
      readonly lastUpdatedAt: string | null | undefined;
      readonly payload: unknown | null | undefined;
      readonly recentSignals: unknown | null | undefined;
      readonly rowVersion: string | null | undefined;
      readonly sourceFreshnessAt: string | null | undefined;
      readonly sourceId: string;
      readonly tarvelId: string | null | undefined;
      readonly unreadCountBaseline: number | null | undefined;
      readonly updatedAt: string | null | undefined;
    }>;
    readonly hasMore: boolean | null | undefined;
    readonly membershipChanges: ReadonlyArray<{
      readonly change: string;
      readonly changedAt: string | null | undefined;
      readonly tarvelId: string;
    }>;
    readonly readStates: ReadonlyArray<{
      readonly activityType: string | null | undefined;
      readonly lastRead: string | null | undefined;
      readonly sourceId: string;
      readonly updatedAt: string | null | undefined;
    }>;
    readonly resetRequired: boolean | null | undefined;
    readonly serverTime: string | null | undefined;
  };
};
export type activitySyncAdapterChangesSinceQuery = {
  response: activitySyncAdapterChangesSinceQuery$data;
  variables: activitySyncAdapterChangesSinceQuery$variables;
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
  "name": "limit"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "since"
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "sourceId",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "activityType",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelId",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "updatedAt",
  "storageKey": null
},
v7 = [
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
        "name": "limit",
        "variableName": "limit"
      },
      {
        "kind": "Variable",
        "name": "since",
        "variableName": "since"
      }
    ],
    "concreteType": "ActivityFeedEntryDelta",
    "kind": "LinkedField",
    "name": "activityFeedChangesSince",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "ActivityFeedSyncEntry",
        "kind": "LinkedField",
        "name": "entries",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "accountId",
            "storageKey": null
          },
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sourceFreshnessAt",
            "storageKey": null
          },
          (v4/*:: as any*/),
          (v5/*:: as any*/),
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
            "name": "lastSignalAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastUpdatedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "rowVersion",
            "storageKey": null
          },
          (v6/*:: as any*/),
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
            "name": "recentSignals",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "unreadCountBaseline",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ActivityReadStateSync",
        "kind": "LinkedField",
        "name": "readStates",
        "plural": true,
        "selections": [
          (v3/*:: as any*/),
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastRead",
            "storageKey": null
          },
          (v6/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ActivityMembershipChangeSync",
        "kind": "LinkedField",
        "name": "membershipChanges",
        "plural": true,
        "selections": [
          (v5/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "change",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "changedAt",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "resetRequired",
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
    "name": "activitySyncAdapterChangesSinceQuery",
    "selections": (v7/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "activitySyncAdapterChangesSinceQuery",
    "selections": (v7/*:: as any*/)
  },
  "params": {
    "cacheID": "fdfc5d88042aec2b8b76d8d6dd4f3ed0",
    "id": null,
    "metadata": {},
    "name": "activitySyncAdapterChangesSinceQuery",
    "operationKind": "query",
    "text": "query activitySyncAdapterChangesSinceQuery(\n  $since: DateTime\n  $cursor: String\n  $limit: Int\n) {\n  activityFeedChangesSince(since: $since, cursor: $cursor, limit: $limit) {\n    entries {\n      accountId\n      sourceId\n      sourceFreshnessAt\n      activityType\n      tarvelId\n      payload\n      lastSignalAt\n      lastUpdatedAt\n      rowVersion\n      updatedAt\n      deletedAt\n      recentSignals\n      unreadCountBaseline\n    }\n    readStates {\n      sourceId\n      activityType\n      lastRead\n      updatedAt\n    }\n    membershipChanges {\n      tarvelId\n      change\n      changedAt\n    }\n    resetRequired\n    serverTime\n    hasMore\n    cursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "91947281f6cd30818dd9fb956cd5cd1f";

export default node;
