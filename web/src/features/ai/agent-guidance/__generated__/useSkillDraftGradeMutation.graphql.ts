/**
 * @generated SignedSource<<cf30b2009f80f5dcf10dafd66dc635d0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useSkillDraftGradeMutation$variables = {
  replay: boolean;
  skillId: string;
};
export type useSkillDraftGradeMutation$data = {
  readonly gradeSkillDraft: {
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
  };
};
export type useSkillDraftGradeMutation = {
  response: useSkillDraftGradeMutation$data;
  variables: useSkillDraftGradeMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "replay"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "skillId"
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "score",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "replay",
        "variableName": "replay"
      },
      {
        "kind": "Variable",
        "name": "skillId",
        "variableName": "skillId"
      }
    ],
    "concreteType": "SkillGrade",
    "kind": "LinkedField",
    "name": "gradeSkillDraft",
    "plural": false,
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
      (v2/*:: as any*/),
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
          (v2/*:: as any*/)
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
          (v2/*:: as any*/),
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
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useSkillDraftGradeMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useSkillDraftGradeMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "fc842b237ad44b8fba0f0b1699df183a",
    "id": null,
    "metadata": {},
    "name": "useSkillDraftGradeMutation",
    "operationKind": "mutation",
    "text": "mutation useSkillDraftGradeMutation(\n  $skillId: ID!\n  $replay: Boolean!\n) {\n  gradeSkillDraft(skillId: $skillId, replay: $replay) {\n    skillId\n    skillTitle\n    skillVersionId\n    version\n    draft\n    publishedVersionId\n    score\n    writtenScore\n    confidence\n    health\n    needsImprovement\n    runCount\n    excludedRuns\n    axes {\n      axis\n      kind\n      score\n    }\n    weakestAxes\n    writtenCouldBeClearer\n    runs {\n      id\n      workstreamId\n      trigger\n      outcome\n      excluded\n      problem\n      score\n      ranAt\n      tools\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "be6eeac6906b429b2623b75e01c2deeb";

export default node;
