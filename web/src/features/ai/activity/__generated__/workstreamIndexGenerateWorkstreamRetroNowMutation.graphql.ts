/**
 * @generated SignedSource<<fae7f121f33fb22d0112e93871cbb169>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workstreamIndexGenerateWorkstreamRetroNowMutation$variables = {
  workstreamId: string;
};
export type workstreamIndexGenerateWorkstreamRetroNowMutation$data = {
  readonly generateWorkstreamRetroNow: {
    readonly id: string;
    readonly retroState: {
      readonly cleanupStatus: string | null | undefined;
      readonly freshness: string | null | undefined;
      readonly isFinal: boolean | null | undefined;
    } | null | undefined;
  } | null | undefined;
};
export type workstreamIndexGenerateWorkstreamRetroNowMutation = {
  response: workstreamIndexGenerateWorkstreamRetroNowMutation$data;
  variables: workstreamIndexGenerateWorkstreamRetroNowMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "workstreamId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "workstreamId",
        "variableName": "workstreamId"
      }
    ],
    "concreteType": "Workstream",
    "kind": "LinkedField",
    "name": "generateWorkstreamRetroNow",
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
        "concreteType": "WorkstreamRetroState",
        "kind": "LinkedField",
        "name": "retroState",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "freshness",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "isFinal",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "cleanupStatus",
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
    "name": "workstreamIndexGenerateWorkstreamRetroNowMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexGenerateWorkstreamRetroNowMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c1d09dd394bb3bee8bbe235b6c034774",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexGenerateWorkstreamRetroNowMutation",
    "operationKind": "mutation",
    "text": "mutation workstreamIndexGenerateWorkstreamRetroNowMutation(\n  $workstreamId: ID!\n) {\n  generateWorkstreamRetroNow(workstreamId: $workstreamId) {\n    id\n    retroState {\n      freshness\n      isFinal\n      cleanupStatus\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "6cdf2d7b1ecd9f50c82e5ff173496e73";

export default node;
