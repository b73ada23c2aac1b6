/**
 * @generated SignedSource<<58ffba69cfca684379d4fb01bf8c0137>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelRecordSyncsQuery$variables = {
  recordTypeId: string;
};
export type useTarvelRecordSyncsQuery$data = {
  readonly tarvelRecordSyncs: ReadonlyArray<{
    readonly adapterName: string;
    readonly id: string;
    readonly lastError: string | null | undefined;
    readonly lastSyncedAt: string | null | undefined;
    readonly operationName: string;
    readonly recordTypeId: string;
    readonly status: string;
  }>;
};
export type useTarvelRecordSyncsQuery = {
  response: useTarvelRecordSyncsQuery$data;
  variables: useTarvelRecordSyncsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "recordTypeId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "recordTypeId",
        "variableName": "recordTypeId"
      }
    ],
    "concreteType": "RecordPageSync",
    "kind": "LinkedField",
    "name": "tarvelRecordSyncs",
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
        "name": "recordTypeId",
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
        "name": "status",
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
        "name": "lastError",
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
    "name": "useTarvelRecordSyncsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelRecordSyncsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d426df29ea4d0df79950d1abdcfedb78",
    "id": null,
    "metadata": {},
    "name": "useTarvelRecordSyncsQuery",
    "operationKind": "query",
    "text": "query useTarvelRecordSyncsQuery(\n  $recordTypeId: ID!\n) {\n  tarvelRecordSyncs(recordTypeId: $recordTypeId) {\n    id\n    recordTypeId\n    adapterName\n    operationName\n    status\n    lastSyncedAt\n    lastError\n  }\n}\n"
  }
};
})();

(node as any).hash = "36b02e788654d89e4da01d9efa52a240";

export default node;
