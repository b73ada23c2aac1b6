/**
 * @generated SignedSource<<242c9fc6bba6e562a5e0baf08a72c511>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type activitySyncAdapterDelta$data = {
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
  readonly " $fragmentType": "activitySyncAdapterDelta";
};
export type activitySyncAdapterDelta$key = {
  readonly " $data"?: activitySyncAdapterDelta$data;
  readonly " $fragmentSpreads": FragmentRefs<"activitySyncAdapterDelta">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "sourceId",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "activityType",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelId",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "updatedAt",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "activitySyncAdapterDelta",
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
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "sourceFreshnessAt",
          "storageKey": null
        },
        (v1/*:: as any*/),
        (v2/*:: as any*/),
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
        (v3/*:: as any*/),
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
        (v0/*:: as any*/),
        (v1/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "lastRead",
          "storageKey": null
        },
        (v3/*:: as any*/)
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
        (v2/*:: as any*/),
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
  "type": "ActivityFeedEntryDelta",
  "abstractKey": null
};
})();

(node as any).hash = "7c9ce68861ce2431f36661b94f878648";

export default node;
