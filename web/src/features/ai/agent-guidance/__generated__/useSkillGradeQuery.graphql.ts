/**
 * @generated SignedSource<<47c144c37209b2c2b5a318308b2e10c5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useSkillGradeQuery$variables = {
  skillId: string;
};
export type useSkillGradeQuery$data = {
  readonly skillGrade: {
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
  } | null | undefined;
};
export type useSkillGradeQuery = {
  response: useSkillGradeQuery$data;
  variables: useSkillGradeQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "skillId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "score",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "skillId",
        "variableName": "skillId"
      }
    ],
    "concreteType": "SkillGrade",
    "kind": "LinkedField",
    "name": "skillGrade",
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
      (v1/*:: as any*/),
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
          (v1/*:: as any*/)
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
          (v1/*:: as any*/),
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useSkillGradeQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useSkillGradeQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "b743870d29fe94172971d3308791fb49",
    "id": null,
    "metadata": {},
    "name": "useSkillGradeQuery",
    "operationKind": "query",
    "text": "query useSkillGradeQuery(\n  $skillId: ID!\n) {\n  skillGrade(skillId: $skillId) {\n    skillId\n    skillTitle\n    skillVersionId\n    version\n    draft\n    publishedVersionId\n    score\n    writtenScore\n    confidence\n    health\n    needsImprovement\n    runCount\n    excludedRuns\n    axes {\n      axis\n      kind\n      score\n    }\n    weakestAxes\n    writtenCouldBeClearer\n    runs {\n      id\n      workstreamId\n      trigger\n      outcome\n      excluded\n      problem\n      score\n      ranAt\n      tools\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "1d6bada53c35fb6629bc7ed8a99b855a";

export default node;
