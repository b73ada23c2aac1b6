/**
 * @generated SignedSource<<64c138e78c288d1275dc4efbede7f298>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelRecordSyncsResumeMutation$variables = {
  id: string;
};
export type useTarvelRecordSyncsResumeMutation$data = {
  readonly resumeTarvelRecordSync: {
    readonly id: string;
    readonly lastError: string | null | undefined;
    readonly lastSyncedAt: string | null | undefined;
    readonly status: string;
  };
};
export type useTarvelRecordSyncsResumeMutation = {
  response: useTarvelRecordSyncsResumeMutation$data;
  variables: useTarvelRecordSyncsResumeMutation$variables;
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
    "name": "resumeTarvelRecordSync",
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
    "name": "useTarvelRecordSyncsResumeMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelRecordSyncsResumeMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "1e7a27fbf25c71bc1eb8de08e7e990cc",
    "id": null,
    "metadata": {},
    "name": "useTarvelRecordSyncsResumeMutation",
    "operationKind": "mutation",
    "text": "mutation useTarvelRecordSyncsResumeMutation(\n  $id: ID!\n) {\n  resumeTarvelRecordSync(id: $id) {\n    id\n    status\n    lastSyncedAt\n    lastError\n  }\n}\n"
  }
};
})();

(node as any).hash = "f4f28db12526f3daf8125891f8c25071";

export default node;
