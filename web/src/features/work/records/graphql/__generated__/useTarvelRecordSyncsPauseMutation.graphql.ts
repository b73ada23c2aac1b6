/**
 * @generated SignedSource<<a2df6c5cade2572f6daf4a9ff2e946a6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelRecordSyncsPauseMutation$variables = {
  id: string;
};
export type useTarvelRecordSyncsPauseMutation$data = {
  readonly pauseTarvelRecordSync: {
    readonly id: string;
    readonly lastError: string | null | undefined;
    readonly lastSyncedAt: string | null | undefined;
    readonly status: string;
  };
};
export type useTarvelRecordSyncsPauseMutation = {
  response: useTarvelRecordSyncsPauseMutation$data;
  variables: useTarvelRecordSyncsPauseMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "RecordPageSync",
    "kind": "LinkedField",
    "name": "pauseTarvelRecordSync",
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
    "name": "useTarvelRecordSyncsPauseMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelRecordSyncsPauseMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "589c5a81047bf7bb84a3458fb6037fe4",
    "id": null,
    "metadata": {},
    "name": "useTarvelRecordSyncsPauseMutation",
    "operationKind": "mutation",
    "text": "mutation useTarvelRecordSyncsPauseMutation(\n  $id: ID!\n) {\n  pauseTarvelRecordSync(id: $id) {\n    id\n    status\n    lastSyncedAt\n    lastError\n  }\n}\n"
  }
};
})();

(node as any).hash = "226157ad170133c517c9cc8deb01c9d8";

export default node;
