/**
 * @generated SignedSource<<9463e6144bc2c9004740a6f575b3cab0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type SidebarNavigationItemKind = "tarvel" | "thread" | "%future added value";
export type sidebarSyncAdapterInitialSnapshotQuery$variables = {
  flatFirst: number;
  perTarvelFirst: number;
};
export type sidebarSyncAdapterInitialSnapshotQuery$data = {
  readonly sidebarNavigationSnapshot: {
    readonly asOf: string | null | undefined;
    readonly flatCursor: string | null | undefined;
    readonly flatHasMore: boolean | null | undefined;
    readonly flatRows: ReadonlyArray<{
      readonly accountId: string | null | undefined;
      readonly deletedAt: string | null | undefined;
      readonly itemKind: SidebarNavigationItemKind | null | undefined;
      readonly metadata: unknown | null | undefined;
      readonly rankAt: string | null | undefined;
      readonly revision: string | null | undefined;
      readonly rowVersion: string | null | undefined;
      readonly sourceFreshnessAt: string | null | undefined;
      readonly targetId: string;
      readonly tarvelId: string | null | undefined;
      readonly title: string | null | undefined;
      readonly updatedAt: string | null | undefined;
      readonly viewerCanManage: boolean | null | undefined;
      readonly viewerCanManageSlack: boolean | null | undefined;
      readonly viewerIsMember: boolean | null | undefined;
    }>;
    readonly revision: string | null | undefined;
    readonly serverTime: string | null | undefined;
    readonly tarvels: ReadonlyArray<{
      readonly accountId: string | null | undefined;
      readonly deletedAt: string | null | undefined;
      readonly itemKind: SidebarNavigationItemKind | null | undefined;
      readonly metadata: unknown | null | undefined;
      readonly rankAt: string | null | undefined;
      readonly revision: string | null | undefined;
      readonly rowVersion: string | null | undefined;
      readonly sourceFreshnessAt: string | null | undefined;
      readonly targetId: string;
      readonly tarvelId: string | null | undefined;
      readonly title: string | null | undefined;
      readonly updatedAt: string | null | undefined;
      readonly viewerCanManage: boolean | null | undefined;
      readonly viewerCanManageSlack: boolean | null | undefined;
      readonly viewerIsMember: boolean | null | undefined;
    }>;
    readonly threadGroups: ReadonlyArray<{
      readonly cursor: string | null | undefined;
      readonly hasMore: boolean | null | undefined;
      readonly rows: ReadonlyArray<{
        readonly accountId: string | null | undefined;
        readonly deletedAt: string | null | undefined;
        readonly itemKind: SidebarNavigationItemKind | null | undefined;
        readonly metadata: unknown | null | undefined;
        readonly rankAt: string | null | undefined;
        readonly revision: string | null | undefined;
        readonly rowVersion: string | null | undefined;
        readonly sourceFreshnessAt: string | null | undefined;
        readonly targetId: string;
        readonly tarvelId: string | null | undefined;
        readonly title: string | null | undefined;
        readonly updatedAt: string | null | undefined;
        readonly viewerCanManage: boolean | null | undefined;
        readonly viewerCanManageSlack: boolean | null | undefined;
        readonly viewerIsMember: boolean | null | undefined;
      }>;
      readonly tarvelId: string;
    }>;
  };
};
export type sidebarSyncAdapterInitialSnapshotQuery = {
  response: sidebarSyncAdapterInitialSnapshotQuery$data;
  variables: sidebarSyncAdapterInitialSnapshotQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "flatFirst"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "perTarvelFirst"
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
  "name": "revision",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "accountId",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "itemKind",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "targetId",
    "storageKey": null
  },
  (v2/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "viewerCanManage",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "viewerIsMember",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "viewerCanManageSlack",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "title",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "metadata",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "rankAt",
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
    "name": "rowVersion",
    "storageKey": null
  },
  (v3/*:: as any*/),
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
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "flatFirst",
        "variableName": "flatFirst"
      },
      {
        "kind": "Variable",
        "name": "perTarvelFirst",
        "variableName": "perTarvelFirst"
      }
    ],
    "concreteType": "SidebarNavigationSnapshot",
    "kind": "LinkedField",
    "name": "sidebarNavigationSnapshot",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "SidebarNavigationRow",
        "kind": "LinkedField",
        "name": "tarvels",
        "plural": true,
        "selections": (v4/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SidebarNavigationThreadGroup",
        "kind": "LinkedField",
        "name": "threadGroups",
        "plural": true,
        "selections": [
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "concreteType": "SidebarNavigationRow",
            "kind": "LinkedField",
            "name": "rows",
            "plural": true,
            "selections": (v4/*:: as any*/),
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
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SidebarNavigationRow",
        "kind": "LinkedField",
        "name": "flatRows",
        "plural": true,
        "selections": (v4/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "flatHasMore",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "flatCursor",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "asOf",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "serverTime",
        "storageKey": null
      },
      (v3/*:: as any*/)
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
    "name": "sidebarSyncAdapterInitialSnapshotQuery",
    "selections": (v5/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "sidebarSyncAdapterInitialSnapshotQuery",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "b4826742a2a45d231428c303fe85716b",
    "id": null,
    "metadata": {},
    "name": "sidebarSyncAdapterInitialSnapshotQuery",
    "operationKind": "query",
    "text": "query sidebarSyncAdapterInitialSnapshotQuery(\n  $perTarvelFirst: Int!\n  $flatFirst: Int!\n) {\n  sidebarNavigationSnapshot(perTarvelFirst: $perTarvelFirst, flatFirst: $flatFirst) {\n    tarvels {\n      accountId\n      itemKind\n      targetId\n      tarvelId\n      viewerCanManage\n      viewerIsMember\n      viewerCanManageSlack\n      title\n      metadata\n      rankAt\n      sourceFreshnessAt\n      rowVersion\n      revision\n      updatedAt\n      deletedAt\n    }\n    threadGroups {\n      tarvelId\n      rows {\n        accountId\n        itemKind\n        targetId\n        tarvelId\n        viewerCanManage\n        viewerIsMember\n        viewerCanManageSlack\n        title\n        metadata\n        rankAt\n        sourceFreshnessAt\n        rowVersion\n        revision\n        updatedAt\n        deletedAt\n      }\n      hasMore\n      cursor\n    }\n    flatRows {\n      accountId\n      itemKind\n      targetId\n      tarvelId\n      viewerCanManage\n      viewerIsMember\n      viewerCanManageSlack\n      title\n      metadata\n      rankAt\n      sourceFreshnessAt\n      rowVersion\n      revision\n      updatedAt\n      deletedAt\n    }\n    flatHasMore\n    flatCursor\n    asOf\n    serverTime\n    revision\n  }\n}\n"
  }
};
})();

(node as any).hash = "cdab2da71aa1f68e9819239c429ba953";

export default node;
