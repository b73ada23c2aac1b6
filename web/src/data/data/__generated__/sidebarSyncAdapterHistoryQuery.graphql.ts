/**
 * @generated SignedSource<<3c40ecb324c1ac2bc2a1d4233b9f91bf>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type SidebarNavigationItemKind = "tarvel" | "thread" | "%future added value";
export type sidebarSyncAdapterHistoryQuery$variables = {
  after?: string | null | undefined;
  asOf?: string | null | undefined;
  first: number;
  itemKinds?: ReadonlyArray<SidebarNavigationItemKind> | null | undefined;
  tarvelId?: string | null | undefined;
};
export type sidebarSyncAdapterHistoryQuery$data = {
  readonly sidebarNavigationHistory: {
    readonly asOf: string | null | undefined;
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
  };
};
export type sidebarSyncAdapterHistoryQuery = {
  response: sidebarSyncAdapterHistoryQuery$data;
  variables: sidebarSyncAdapterHistoryQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "after"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "asOf"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "itemKinds"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "after",
        "variableName": "after"
      },
      {
        "kind": "Variable",
        "name": "asOf",
        "variableName": "asOf"
      },
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      },
      {
        "kind": "Variable",
        "name": "itemKinds",
        "variableName": "itemKinds"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "SidebarNavigationHistoryPage",
    "kind": "LinkedField",
    "name": "sidebarNavigationHistory",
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
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "revision",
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
        "name": "hasMore",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "cursor",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "asOf",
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
      (v3/*:: as any*/),
      (v4/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "sidebarSyncAdapterHistoryQuery",
    "selections": (v5/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v4/*:: as any*/),
      (v3/*:: as any*/),
      (v2/*:: as any*/),
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "sidebarSyncAdapterHistoryQuery",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "387f298f23ad9e6095f71b46c681533f",
    "id": null,
    "metadata": {},
    "name": "sidebarSyncAdapterHistoryQuery",
    "operationKind": "query",
    "text": "query sidebarSyncAdapterHistoryQuery(\n  $tarvelId: ID\n  $itemKinds: [SidebarNavigationItemKind!]\n  $first: Int!\n  $after: String\n  $asOf: DateTime\n) {\n  sidebarNavigationHistory(tarvelId: $tarvelId, itemKinds: $itemKinds, first: $first, after: $after, asOf: $asOf) {\n    rows {\n      accountId\n      itemKind\n      targetId\n      tarvelId\n      viewerCanManage\n      viewerIsMember\n      viewerCanManageSlack\n      title\n      metadata\n      rankAt\n      sourceFreshnessAt\n      rowVersion\n      revision\n      updatedAt\n      deletedAt\n    }\n    hasMore\n    cursor\n    asOf\n  }\n}\n"
  }
};
})();

(node as any).hash = "c4318263ec41dcf031813770b01228f0";

export default node;
