/**
 * @generated SignedSource<<aaba166cd3dd11e17df407b0430845fc>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useWorkspaceNeedsYouDecideReviewOverrideMutation$variables = {
  coverRule: boolean;
  decision: string;
  id: string;
  reason: string;
};
export type useWorkspaceNeedsYouDecideReviewOverrideMutation$data = {
  readonly decideReviewFindingOverride: {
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
  };
};
export type useWorkspaceNeedsYouDecideReviewOverrideMutation = {
  response: useWorkspaceNeedsYouDecideReviewOverrideMutation$data;
  variables: useWorkspaceNeedsYouDecideReviewOverrideMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "coverRule"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "decision"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "reason"
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "file",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "line",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "problem",
  "storageKey": null
},
v7 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "coverRule",
        "variableName": "coverRule"
      },
      {
        "kind": "Variable",
        "name": "decision",
        "variableName": "decision"
      },
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "reason",
        "variableName": "reason"
      }
    ],
    "concreteType": "ReviewFindingOverride",
    "kind": "LinkedField",
    "name": "decideReviewFindingOverride",
    "plural": false,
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
      (v4/*:: as any*/),
      (v5/*:: as any*/),
      (v6/*:: as any*/),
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
          (v4/*:: as any*/),
          (v5/*:: as any*/),
          (v6/*:: as any*/)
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
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useWorkspaceNeedsYouDecideReviewOverrideMutation",
    "selections": (v7/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v3/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useWorkspaceNeedsYouDecideReviewOverrideMutation",
    "selections": (v7/*:: as any*/)
  },
  "params": {
    "cacheID": "e682c7b14261e2c6ff347726b889ed44",
    "id": null,
    "metadata": {},
    "name": "useWorkspaceNeedsYouDecideReviewOverrideMutation",
    "operationKind": "mutation",
    "text": "mutation useWorkspaceNeedsYouDecideReviewOverrideMutation(\n  $id: ID!\n  $decision: String!\n  $reason: String!\n  $coverRule: Boolean!\n) {\n  decideReviewFindingOverride(id: $id, decision: $decision, reason: $reason, coverRule: $coverRule) {\n    id\n    tarvelId\n    repository\n    prNumber\n    headSha\n    findingNumber\n    rule\n    file\n    line\n    problem\n    failure\n    otherPlaces {\n      file\n      line\n      problem\n    }\n    notChecked\n    status\n    decidedByName\n    viewerCanDecide\n    reviewRunPath\n  }\n}\n"
  }
};
})();

(node as any).hash = "745fb8e354f8fb1f908980d702481914";

export default node;
