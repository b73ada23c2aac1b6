/**
 * @generated SignedSource<<892c2d5f3aa8c3bdfea41885c453faa3>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type SidebarNavigationItemKind = "tarvel" | "thread" | "%future added value";
export type sidebarSyncAdapterTargetsQuery$variables = {
  targetIds: ReadonlyArray<string>;
};
export type sidebarSyncAdapterTargetsQuery$data = {
  readonly sidebarNavigationTargets: ReadonlyArray<{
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
export type sidebarSyncAdapterTargetsQuery = {
  response: sidebarSyncAdapterTargetsQuery$data;
  variables: sidebarSyncAdapterTargetsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "targetIds"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "targetIds",
        "variableName": "targetIds"
      }
    ],
    "concreteType": "SidebarNavigationRow",
    "kind": "LinkedField",
    "name": "sidebarNavigationTargets",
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
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "sidebarSyncAdapterTargetsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "sidebarSyncAdapterTargetsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "f365cc8be436ccd2b25f63740167370d",
    "id": null,
    "metadata": {},
    "name": "sidebarSyncAdapterTargetsQuery",
    "operationKind": "query",
    "text": "query sidebarSyncAdapterTargetsQuery(\n  $targetIds: [ID!]!\n) {\n  sidebarNavigationTargets(targetIds: $targetIds) {\n    accountId\n    itemKind\n    targetId\n    tarvelId\n    viewerCanManage\n    viewerIsMember\n    viewerCanManageSlack\n    title\n    metadata\n    rankAt\n    sourceFreshnessAt\n    rowVersion\n    revision\n    updatedAt\n    deletedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "08805dc46ccacaeacf174426c468f9d7";

export default node;
