/**
 * @generated SignedSource<<038e4dec72309378a2522a905efd0a7e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelAppsDataOperationsQuery$variables = {
  tarvelId: string;
};
export type tarvelAppsDataOperationsQuery$data = {
  readonly tarvelTableSyncs: ReadonlyArray<{
    readonly adapterId: string;
    readonly adapterName: string;
    readonly healthy: boolean;
    readonly id: string;
    readonly intervalMinutes: number | null | undefined;
    readonly lastFailedAt: string | null | undefined;
    readonly lastSyncedAt: string | null | undefined;
    readonly nextSyncAt: string | null | undefined;
    readonly operationName: string;
    readonly pauseReason: string | null | undefined;
    readonly status: string;
    readonly tableId: string;
    readonly tableName: string;
    readonly tarvelId: string;
  }>;
  readonly tarvelTools: ReadonlyArray<{
    readonly description: string | null | undefined;
    readonly id: string;
    readonly kind: string;
    readonly title: string;
  }>;
};
export type tarvelAppsDataOperationsQuery = {
  response: tarvelAppsDataOperationsQuery$data;
  variables: tarvelAppsDataOperationsQuery$variables;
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
    "kind": "Variable",
    "name": "tarvelId",
    "variableName": "tarvelId"
  }
],
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": (v1/*:: as any*/),
    "concreteType": "TarvelRecordSync",
    "kind": "LinkedField",
    "name": "tarvelTableSyncs",
    "plural": true,
    "selections": [
      (v2/*:: as any*/),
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
        "name": "status",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "pauseReason",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "healthy",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "adapterId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "adapterName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "operationName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tableId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tableName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "intervalMinutes",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastSyncedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastFailedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "nextSyncAt",
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": (v1/*:: as any*/),
    "concreteType": "TarvelTool",
    "kind": "LinkedField",
    "name": "tarvelTools",
    "plural": true,
    "selections": [
      (v2/*:: as any*/),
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
        "name": "kind",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "description",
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
    "name": "tarvelAppsDataOperationsQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelAppsDataOperationsQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "465908f737cba6e6ddd5916589b2d4b3",
    "id": null,
    "metadata": {},
    "name": "tarvelAppsDataOperationsQuery",
    "operationKind": "query",
    "text": "query tarvelAppsDataOperationsQuery(\n  $tarvelId: ID!\n) {\n  tarvelTableSyncs(tarvelId: $tarvelId) {\n    id\n    tarvelId\n    status\n    pauseReason\n    healthy\n    adapterId\n    adapterName\n    operationName\n    tableId\n    tableName\n    intervalMinutes\n    lastSyncedAt\n    lastFailedAt\n    nextSyncAt\n  }\n  tarvelTools(tarvelId: $tarvelId) {\n    id\n    title\n    kind\n    description\n  }\n}\n"
  }
};
})();

(node as any).hash = "08b764512b7291fbde5e8e25785d20e0";

export default node;
