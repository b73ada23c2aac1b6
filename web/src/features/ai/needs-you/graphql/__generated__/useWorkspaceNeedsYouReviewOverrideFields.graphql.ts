/**
 * @generated SignedSource<<5faf1b4550847f203d607af9214e6d26>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type useWorkspaceNeedsYouReviewOverrideFields$data = {
  readonly decidedByName: string | null | undefined;
  readonly failure: string | null | undefined;
  readonly file: string | null | undefined;
  readonly findingNumber: number;
  readonly headSha: string;
  readonly id: string;
  readonly line: number | null | undefined;
  readonly notChecked: ReadonlyArray<string>;
  readonly otherPlaces: ReadonlyArray<{
    readonly file: string;
    readonly line: number | null | undefined;
    readonly problem: string;
  }>;
  readonly prNumber: number;
  readonly problem: string;
  readonly repository: string;
  readonly reviewRunPath: string | null | undefined;
  readonly rule: string | null | undefined;
  readonly status: string;
  readonly tarvelId: string;
  readonly viewerCanDecide: boolean;
  readonly " $fragmentType": "useWorkspaceNeedsYouReviewOverrideFields";
};
export type useWorkspaceNeedsYouReviewOverrideFields$key = {
  readonly " $data"?: useWorkspaceNeedsYouReviewOverrideFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"useWorkspaceNeedsYouReviewOverrideFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "file",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "line",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "problem",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "useWorkspaceNeedsYouReviewOverrideFields",
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "id",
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
      "name": "repository",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "prNumber",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "headSha",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "findingNumber",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "rule",
      "storageKey": null
    },
    (v0/*:: as any*/),
    (v1/*:: as any*/),
    (v2/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "failure",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "ReviewFindingPlace",
      "kind": "LinkedField",
      "name": "otherPlaces",
      "plural": true,
      "selections": [
        (v0/*:: as any*/),
        (v1/*:: as any*/),
        (v2/*:: as any*/)
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "notChecked",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "status",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "decidedByName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "viewerCanDecide",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "reviewRunPath",
      "storageKey": null
    }
  ],
  "type": "ReviewFindingOverride",
  "abstractKey": null
};
})();

(node as any).hash = "b472d541a2072e84b6fef872b0e812a2";

export default node;
