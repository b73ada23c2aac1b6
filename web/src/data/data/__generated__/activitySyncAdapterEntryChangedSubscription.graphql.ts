/**
 * @generated SignedSource<<b89c0483eb58b57eb99496e55007fb8f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type activitySyncAdapterEntryChangedSubscription$variables = {
  userId: string;
};
export type activitySyncAdapterEntryChangedSubscription$data = {
  readonly activityFeedEntryChanged: {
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
export type activitySyncAdapterEntryChangedSubscription = {
  response: activitySyncAdapterEntryChangedSubscription$data;
  variables: activitySyncAdapterEntryChangedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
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
  "name": "sourceId",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "activityType",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelId",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "updatedAt",
  "storageKey": null
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "userId",
        "variableName": "userId"
      }
    ],
    "concreteType": "ActivityFeedEntryDelta",
    "kind": "LinkedField",
    "name": "activityFeedEntryChanged",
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
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sourceFreshnessAt",
            "storageKey": null
          },
          (v2/*:: as any*/),
          (v3/*:: as any*/),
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
          (v4/*:: as any*/),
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
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastRead",
            "storageKey": null
          },
          (v4/*:: as any*/)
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
          (v3/*:: as any*/),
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "activitySyncAdapterEntryChangedSubscription",
    "selections": (v5/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "activitySyncAdapterEntryChangedSubscription",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "841a14699eb559c6a1677f2401a16714",
    "id": null,
    "metadata": {},
    "name": "activitySyncAdapterEntryChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription activitySyncAdapterEntryChangedSubscription(\n  $userId: ID!\n) {\n  activityFeedEntryChanged(userId: $userId) {\n    entries {\n      accountId\n      sourceId\n      sourceFreshnessAt\n      activityType\n      tarvelId\n      payload\n      lastSignalAt\n      lastUpdatedAt\n      rowVersion\n      updatedAt\n      deletedAt\n      recentSignals\n      unreadCountBaseline\n    }\n    readStates {\n      sourceId\n      activityType\n      lastRead\n      updatedAt\n    }\n    membershipChanges {\n      tarvelId\n      change\n      changedAt\n    }\n    resetRequired\n    serverTime\n    hasMore\n    cursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "a19b9e0ce73e3edbe02c89d85cab0df4";

export default node;
