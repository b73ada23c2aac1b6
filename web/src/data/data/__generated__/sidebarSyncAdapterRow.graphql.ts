/**
 * @generated SignedSource<<7c1a78d09be1228a76f9c01fbfab3d05>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
export type SidebarNavigationItemKind = "tarvel" | "thread" | "%future added value";
import { FragmentRefs } from "relay-runtime";
export type sidebarSyncAdapterRow$data = {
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
  readonly " $fragmentType": "sidebarSyncAdapterRow";
};
export type sidebarSyncAdapterRow$key = {
  readonly " $data"?: sidebarSyncAdapterRow$data;
  readonly " $fragmentSpreads": FragmentRefs<"sidebarSyncAdapterRow">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "sidebarSyncAdapterRow",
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
  "type": "SidebarNavigationRow",
  "abstractKey": null
};

(node as any).hash = "567160a13c0250b60f3b3f0401132a5a";

export default node;
