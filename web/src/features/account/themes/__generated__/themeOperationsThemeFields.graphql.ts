/**
 * @generated SignedSource<<51295c6921e02b2497a4ededb4aca259>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type themeOperationsThemeFields$data = {
  readonly archived: boolean;
  readonly canEdit: boolean;
  readonly currentVersion: {
    readonly createdAt: string | null | undefined;
    readonly definition: unknown;
    readonly id: string;
    readonly version: number;
  } | null | undefined;
  readonly currentVersionId: string | null | undefined;
  readonly definition: unknown;
  readonly description: string | null | undefined;
  readonly id: string;
  readonly isWorkspaceDefault: boolean;
  readonly name: string;
  readonly updatedAt: string | null | undefined;
  readonly versions: ReadonlyArray<{
    readonly createdAt: string | null | undefined;
    readonly id: string;
    readonly note: string | null | undefined;
    readonly version: number;
  }>;
  readonly workingRevision: number;
  readonly " $fragmentType": "themeOperationsThemeFields";
};
export type themeOperationsThemeFields$key = {
  readonly " $data"?: themeOperationsThemeFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"themeOperationsThemeFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "definition",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "version",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "createdAt",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "themeOperationsThemeFields",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "name",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "description",
      "storageKey": null
    },
    (v1/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "workingRevision",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "archived",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "currentVersionId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "ThemeVersion",
      "kind": "LinkedField",
      "name": "currentVersion",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        (v2/*:: as any*/),
        (v1/*:: as any*/),
        (v3/*:: as any*/)
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "ThemeVersion",
      "kind": "LinkedField",
      "name": "versions",
      "plural": true,
      "selections": [
        (v0/*:: as any*/),
        (v2/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "note",
          "storageKey": null
        },
        (v3/*:: as any*/)
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "isWorkspaceDefault",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "canEdit",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "updatedAt",
      "storageKey": null
    }
  ],
  "type": "Theme",
  "abstractKey": null
};
})();

(node as any).hash = "fd8a44b52bbe9d4fb8d392dc1aaddde5";

export default node;
