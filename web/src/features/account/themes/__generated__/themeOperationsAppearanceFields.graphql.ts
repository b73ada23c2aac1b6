/**
 * @generated SignedSource<<59ef7ca6eff96fc0d394c3882d9655ec>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type themeOperationsAppearanceFields$data = {
  readonly appId: string;
  readonly blockedReason: string | null | undefined;
  readonly canManageTheme: boolean;
  readonly preset: string | null | undefined;
  readonly theme: {
    readonly appId: string;
    readonly assignmentRevision: number | null | undefined;
    readonly canEditSource: boolean;
    readonly definition: unknown | null | undefined;
    readonly followState: string;
    readonly themeId: string | null | undefined;
    readonly themeName: string | null | undefined;
    readonly themeVersion: number | null | undefined;
    readonly themeVersionId: string | null | undefined;
  } | null | undefined;
  readonly " $fragmentType": "themeOperationsAppearanceFields";
};
export type themeOperationsAppearanceFields$key = {
  readonly " $data"?: themeOperationsAppearanceFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"themeOperationsAppearanceFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "appId",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "themeOperationsAppearanceFields",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "preset",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "canManageTheme",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "blockedReason",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "AppThemeAssignment",
      "kind": "LinkedField",
      "name": "theme",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "themeId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "themeVersionId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "themeVersion",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "themeName",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "assignmentRevision",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "followState",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "definition",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "canEditSource",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "AppThemeAppearance",
  "abstractKey": null
};
})();

(node as any).hash = "d29a958611397905afdb1893a049dda2";

export default node;
