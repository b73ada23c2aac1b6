/**
 * @generated SignedSource<<7b5c04f2a3168733f485ff2c0710237b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelPageActionInput = {
  actionId: string;
  expectedRevision?: number | null | undefined;
  idempotencyKey: string;
  moduleId: string;
  recordId?: string | null | undefined;
  revisionId: string;
  values?: unknown | null | undefined;
};
export type tarvelPageActionsRunMutation$variables = {
  input: TarvelPageActionInput;
};
export type tarvelPageActionsRunMutation$data = {
  readonly runTarvelPageAction: {
    readonly message: string | null | undefined;
    readonly record: {
      readonly id: string;
      readonly revision: number;
      readonly title: string | null | undefined;
    } | null | undefined;
    readonly status: string;
    readonly undoReceiptId: string | null | undefined;
  };
};
export type tarvelPageActionsRunMutation = {
  response: tarvelPageActionsRunMutation$data;
  variables: tarvelPageActionsRunMutation$variables;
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
    "concreteType": "TarvelPageActionResult",
    "kind": "LinkedField",
    "name": "runTarvelPageAction",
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
        "concreteType": "TarvelPageActionRecord",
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
    "name": "tarvelPageActionsRunMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelPageActionsRunMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b1f85ce337a8a2ceac844704833e7992",
    "id": null,
    "metadata": {},
    "name": "tarvelPageActionsRunMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPageActionsRunMutation(\n  $input: TarvelPageActionInput!\n) {\n  runTarvelPageAction(input: $input) {\n    status\n    record {\n      id\n      title\n      revision\n    }\n    undoReceiptId\n    message\n  }\n}\n"
  }
};
})();

(node as any).hash = "f864079477e5672e62c0b015f5a6cbb2";

export default node;
