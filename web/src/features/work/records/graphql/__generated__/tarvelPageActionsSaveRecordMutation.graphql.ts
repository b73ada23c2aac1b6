/**
 * @generated SignedSource<<1f1a4207180a576fd4f2abe39b578ae8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type SaveTarvelRecordInput = {
  expectedRevision: number;
  idempotencyKey: string;
  recordId: string;
  recordTypeId: string;
  values: unknown;
};
export type tarvelPageActionsSaveRecordMutation$variables = {
  input: SaveTarvelRecordInput;
};
export type tarvelPageActionsSaveRecordMutation$data = {
  readonly saveTarvelRecord: {
    readonly message: string | null | undefined;
    readonly record: {
      readonly id: string;
      readonly revision: number;
      readonly title: string | null | undefined;
    } | null | undefined;
    readonly status: string;
    readonly targetId: string | null | undefined;
    readonly undoReceiptId: string | null | undefined;
    readonly webUrl: string | null | undefined;
  };
};
export type tarvelPageActionsSaveRecordMutation = {
  response: tarvelPageActionsSaveRecordMutation$data;
  variables: tarvelPageActionsSaveRecordMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "SaveTarvelRecordResult",
    "kind": "LinkedField",
    "name": "saveTarvelRecord",
    "plural": false,
    "selections": [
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
        "concreteType": "RecordPageFormRecord",
        "kind": "LinkedField",
        "name": "record",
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
            "name": "title",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "revision",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "undoReceiptId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "targetId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "webUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "message",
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
    "name": "tarvelPageActionsSaveRecordMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelPageActionsSaveRecordMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b7458e6a26d5039711d6c0bd34ff579b",
    "id": null,
    "metadata": {},
    "name": "tarvelPageActionsSaveRecordMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPageActionsSaveRecordMutation(\n  $input: SaveTarvelRecordInput!\n) {\n  saveTarvelRecord(input: $input) {\n    status\n    record {\n      id\n      title\n      revision\n    }\n    undoReceiptId\n    targetId\n    webUrl\n    message\n  }\n}\n"
  }
};
})();

(node as any).hash = "3dd47c77c31273db3ce18a4e01c9f02a";

export default node;
