/**
 * @generated SignedSource<<85b8d4a247a5c2f0479d775a2244accb>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type useSkillGradeFields$data = {
  readonly axes: ReadonlyArray<{
    readonly axis: string;
    readonly kind: string;
    readonly score: number | null | undefined;
  }>;
  readonly confidence: number | null | undefined;
  readonly draft: boolean;
  readonly excludedRuns: number;
  readonly health: string;
  readonly needsImprovement: boolean;
  readonly publishedVersionId: string | null | undefined;
  readonly runCount: number;
  readonly runs: ReadonlyArray<{
    readonly excluded: boolean;
    readonly id: string;
    readonly outcome: string | null | undefined;
    readonly problem: string | null | undefined;
    readonly ranAt: string | null | undefined;
    readonly score: number | null | undefined;
    readonly tools: ReadonlyArray<string>;
    readonly trigger: string | null | undefined;
    readonly workstreamId: string | null | undefined;
  }>;
  readonly score: number | null | undefined;
  readonly skillId: string;
  readonly skillTitle: string;
  readonly skillVersionId: string | null | undefined;
  readonly version: number | null | undefined;
  readonly weakestAxes: ReadonlyArray<string>;
  readonly writtenCouldBeClearer: boolean;
  readonly writtenScore: number | null | undefined;
  readonly " $fragmentType": "useSkillGradeFields";
};
export type useSkillGradeFields$key = {
  readonly " $data"?: useSkillGradeFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"useSkillGradeFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "score",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "useSkillGradeFields",
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "skillId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "skillTitle",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "skillVersionId",
      "storageKey": null
    },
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
      "name": "draft",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "publishedVersionId",
      "storageKey": null
    },
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "writtenScore",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "confidence",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "health",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "needsImprovement",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "runCount",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "excludedRuns",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "SkillGradeAxis",
      "kind": "LinkedField",
      "name": "axes",
      "plural": true,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "axis",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "kind",
          "storageKey": null
        },
        (v0/*:: as any*/)
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "weakestAxes",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "writtenCouldBeClearer",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "SkillGradeRun",
      "kind": "LinkedField",
      "name": "runs",
      "plural": true,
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
          "name": "workstreamId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "trigger",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "outcome",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "excluded",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "problem",
          "storageKey": null
        },
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "ranAt",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "tools",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "SkillGrade",
  "abstractKey": null
};
})();

(node as any).hash = "dd3c7e51c2ae66462bd051ec028d5f10";

export default node;
