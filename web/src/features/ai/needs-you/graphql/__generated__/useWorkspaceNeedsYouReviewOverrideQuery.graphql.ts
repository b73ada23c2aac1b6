/**
 * @generated SignedSource<<7060602b385bf58ccf7c0c0b29b6f109>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useWorkspaceNeedsYouReviewOverrideQuery$variables = {
  id: string;
};
export type useWorkspaceNeedsYouReviewOverrideQuery$data = {
  readonly reviewFindingOverride: {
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
  } | null | undefined;
};
export type useWorkspaceNeedsYouReviewOverrideQuery = {
  response: useWorkspaceNeedsYouReviewOverrideQuery$data;
  variables: useWorkspaceNeedsYouReviewOverrideQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "file",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "line",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "problem",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "ReviewFindingOverride",
    "kind": "LinkedField",
    "name": "reviewFindingOverride",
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
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/),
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
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          (v3/*:: as any*/)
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useWorkspaceNeedsYouReviewOverrideQuery",
    "selections": (v4/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useWorkspaceNeedsYouReviewOverrideQuery",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "a99ce6f081d773901bbdd5f4a283fe9f",
    "id": null,
    "metadata": {},
    "name": "useWorkspaceNeedsYouReviewOverrideQuery",
    "operationKind": "query",
    "text": "query useWorkspaceNeedsYouReviewOverrideQuery(\n  $id: ID!\n) {\n  reviewFindingOverride(id: $id) {\n    id\n    tarvelId\n    repository\n    prNumber\n    headSha\n    findingNumber\n    rule\n    file\n    line\n    problem\n    failure\n    otherPlaces {\n      file\n      line\n      problem\n    }\n    notChecked\n    status\n    decidedByName\n    viewerCanDecide\n    reviewRunPath\n  }\n}\n"
  }
};
})();

(node as any).hash = "71c2fb9ff243340c19f73ad3b5a0869b";

export default node;
