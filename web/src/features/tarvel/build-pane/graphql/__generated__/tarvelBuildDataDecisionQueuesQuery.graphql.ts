/**
 * @generated SignedSource<<e8bc79abdaab802319fba46ab0f38a0b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelBuildDataDecisionQueuesQuery$variables = {
  tarvelId: string;
};
export type tarvelBuildDataDecisionQueuesQuery$data = {
  readonly tarvelDecisionQueues: ReadonlyArray<{
    readonly closesAfterHours: number | null | undefined;
    readonly deciderNames: ReadonlyArray<string>;
    readonly deciders: string;
    readonly id: string;
    readonly name: string;
    readonly openCount: number;
    readonly quiet: boolean;
    readonly raisers: ReadonlyArray<{
      readonly kind: string;
      readonly name: string | null | undefined;
    }>;
    readonly reasonPolicy: string;
    readonly reopenable: boolean;
  }>;
};
export type tarvelBuildDataDecisionQueuesQuery = {
  response: tarvelBuildDataDecisionQueuesQuery$data;
  variables: tarvelBuildDataDecisionQueuesQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelDecisionQueue",
    "kind": "LinkedField",
    "name": "tarvelDecisionQueues",
    "plural": true,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "openCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "deciders",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "deciderNames",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelDecisionRaiser",
        "kind": "LinkedField",
        "name": "raisers",
        "plural": true,
        "selections": [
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
        "name": "reopenable",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "closesAfterHours",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "quiet",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "reasonPolicy",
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
    "name": "tarvelBuildDataDecisionQueuesQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelBuildDataDecisionQueuesQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "33cbf24853c121b58e77d8b6c17cb3cc",
    "id": null,
    "metadata": {},
    "name": "tarvelBuildDataDecisionQueuesQuery",
    "operationKind": "query",
    "text": "query tarvelBuildDataDecisionQueuesQuery(\n  $tarvelId: ID!\n) {\n  tarvelDecisionQueues(tarvelId: $tarvelId) {\n    id\n    name\n    openCount\n    deciders\n    deciderNames\n    raisers {\n      kind\n      name\n    }\n    reopenable\n    closesAfterHours\n    quiet\n    reasonPolicy\n  }\n}\n"
  }
};
})();

(node as any).hash = "48863e579379aff058d255653d7b1359";

export default node;
