/**
 * @generated SignedSource<<d2023a838259fc69f95f6faa32d09e70>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelFunctionTriggersQuery$variables = {
  tarvelId: string;
};
export type useTarvelFunctionTriggersQuery$data = {
  readonly tarvelFunctionTriggers: ReadonlyArray<{
    readonly description: string | null | undefined;
    readonly functionId: string;
    readonly functionTitle: string;
    readonly id: string;
    readonly kind: string;
    readonly lastRunAt: string | null | undefined;
    readonly lastRunStatus: string | null | undefined;
    readonly status: string;
    readonly tarvelId: string;
    readonly viewerCanDelete: boolean;
  }>;
};
export type useTarvelFunctionTriggersQuery = {
  response: useTarvelFunctionTriggersQuery$data;
  variables: useTarvelFunctionTriggersQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelFunctionTrigger",
    "kind": "LinkedField",
    "name": "tarvelFunctionTriggers",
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
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "functionId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "functionTitle",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "kind",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "description",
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
        "name": "lastRunAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastRunStatus",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanDelete",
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
    "name": "useTarvelFunctionTriggersQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelFunctionTriggersQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "956e331738fcfdc7b7680649acf932ff",
    "id": null,
    "metadata": {},
    "name": "useTarvelFunctionTriggersQuery",
    "operationKind": "query",
    "text": "query useTarvelFunctionTriggersQuery(\n  $tarvelId: ID!\n) {\n  tarvelFunctionTriggers(tarvelId: $tarvelId) {\n    id\n    tarvelId\n    functionId\n    functionTitle\n    kind\n    description\n    status\n    lastRunAt\n    lastRunStatus\n    viewerCanDelete\n  }\n}\n"
  }
};
})();

(node as any).hash = "0ca414718599b865c88d3cd6e0cecb6d";

export default node;
