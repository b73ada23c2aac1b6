/**
 * @generated SignedSource<<f2be86539f5a4c82e5d2a5e1d23052e0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type SidebarNavigationItemKind = "tarvel" | "thread" | "%future added value";
export type sidebarSyncAdapterChangesSinceQuery$variables = {
  afterRevision?: string | null | undefined;
  cursor?: string | null | undefined;
  limit?: number | null | undefined;
};
export type sidebarSyncAdapterChangesSinceQuery$data = {
  readonly sidebarNavigationChangesSince: {
    readonly cursor: string | null | undefined;
    readonly hasMore: boolean | null | undefined;
    readonly membershipChanges: ReadonlyArray<{
      readonly change: string;
      readonly changedAt: string | null | undefined;
      readonly revision: string | null | undefined;
      readonly tarvelId: string;
    }>;
    readonly resetRequired: boolean | null | undefined;
    readonly revision: string | null | undefined;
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
    readonly serverTime: string | null | undefined;
  };
};
export type sidebarSyncAdapterChangesSinceQuery = {
  response: sidebarSyncAdapterChangesSinceQuery$data;
  variables: sidebarSyncAdapterChangesSinceQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "afterRevision"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "cursor"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "limit"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelId",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "revision",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "afterRevision",
        "variableName": "afterRevision"
      },
      {
        "kind": "Variable",
        "name": "cursor",
        "variableName": "cursor"
      },
      {
        "kind": "Variable",
        "name": "limit",
        "variableName": "limit"
      }
    ],
    "concreteType": "SidebarNavigationDelta",
    "kind": "LinkedField",
    "name": "sidebarNavigationChangesSince",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "SidebarNavigationRow",
        "kind": "LinkedField",
        "name": "rows",
        "plural": true,
        "selections": [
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
          (v1/*:: as any*/),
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
          (v2/*:: as any*/),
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
        "concreteType": "SidebarNavigationMembershipChange",
        "kind": "LinkedField",
        "name": "membershipChanges",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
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
          },
          (v2/*:: as any*/)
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
      (v2/*:: as any*/),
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
    "name": "sidebarSyncAdapterChangesSinceQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "sidebarSyncAdapterChangesSinceQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "3f70e0671615bb9d5380193936fe7baf",
    "id": null,
    "metadata": {},
    "name": "sidebarSyncAdapterChangesSinceQuery",
    "operationKind": "query",
    "text": "query sidebarSyncAdapterChangesSinceQuery(\n  $afterRevision: String\n  $cursor: String\n  $limit: Int\n) {\n  sidebarNavigationChangesSince(afterRevision: $afterRevision, cursor: $cursor, limit: $limit) {\n    rows {\n      accountId\n      itemKind\n      targetId\n      tarvelId\n      viewerCanManage\n      viewerIsMember\n      viewerCanManageSlack\n      title\n      metadata\n      rankAt\n      sourceFreshnessAt\n      rowVersion\n      revision\n      updatedAt\n      deletedAt\n    }\n    membershipChanges {\n      tarvelId\n      change\n      changedAt\n      revision\n    }\n    serverTime\n    revision\n    resetRequired\n    hasMore\n    cursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "de1490320c9b53d437b6028170b9c423";

export default node;
