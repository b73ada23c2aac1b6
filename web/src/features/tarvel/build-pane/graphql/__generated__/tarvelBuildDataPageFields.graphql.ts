/**
 * @generated SignedSource<<bf7e9ce24898c31b9e48e1e7d277b952>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type tarvelBuildDataPageFields$data = {
  readonly draft: {
    readonly authorName: string | null | undefined;
    readonly id: string;
    readonly outOfDate: boolean;
    readonly problemCount: number;
    readonly version: number;
  } | null | undefined;
  readonly icon: string | null | undefined;
  readonly id: string;
  readonly published: boolean;
  readonly slug: string;
  readonly title: string;
  readonly waitingActions: ReadonlyArray<{
    readonly id: string;
    readonly label: string;
    readonly reason: string;
  }>;
  readonly " $fragmentType": "tarvelBuildDataPageFields";
};
export type tarvelBuildDataPageFields$key = {
  readonly " $data"?: tarvelBuildDataPageFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelBuildDataPageFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "tarvelBuildDataPageFields",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "slug",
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
      "name": "icon",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "published",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelPageDraft",
      "kind": "LinkedField",
      "name": "draft",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "version",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "authorName",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "outOfDate",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "problemCount",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelPageWaitingAction",
      "kind": "LinkedField",
      "name": "waitingActions",
      "plural": true,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "label",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "reason",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "TarvelBuildPage",
  "abstractKey": null
};
})();

(node as any).hash = "2f56fe1938290fe950434c571666bcd6";

export default node;
