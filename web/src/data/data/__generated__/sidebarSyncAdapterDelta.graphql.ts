/**
 * @generated SignedSource<<4fbc99391a1da568d2860d0fe140fab9>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
export type SidebarNavigationItemKind = "tarvel" | "thread" | "%future added value";
import { FragmentRefs } from "relay-runtime";
export type sidebarSyncAdapterDelta$data = {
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
  readonly " $fragmentType": "sidebarSyncAdapterDelta";
};
export type sidebarSyncAdapterDelta$key = {
  readonly " $data"?: sidebarSyncAdapterDelta$data;
  readonly " $fragmentSpreads": FragmentRefs<"sidebarSyncAdapterDelta">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelId",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "revision",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "sidebarSyncAdapterDelta",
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
        (v0/*:: as any*/),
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
        (v1/*:: as any*/),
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
        (v0/*:: as any*/),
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
        (v1/*:: as any*/)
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
    (v1/*:: as any*/),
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
  "type": "SidebarNavigationDelta",
  "abstractKey": null
};
})();

(node as any).hash = "38c8355480a14d6eca7074b5fe1e1ae7";

export default node;
