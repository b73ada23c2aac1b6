/**
 * @generated SignedSource<<66c66a45138ea6bb3f43cc9e06f001ae>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelDataTableActionsDeleteColumnMutation$variables = {
  id: string;
  impactReceiptId?: string | null | undefined;
};
export type tarvelDataTableActionsDeleteColumnMutation$data = {
  readonly deleteDatatableColumn: {
    readonly id: string;
    readonly schemaRevision: number | null | undefined;
  };
};
export type tarvelDataTableActionsDeleteColumnMutation = {
  response: tarvelDataTableActionsDeleteColumnMutation$data;
  variables: tarvelDataTableActionsDeleteColumnMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "impactReceiptId"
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
      },
      {
        "kind": "Variable",
        "name": "impactReceiptId",
        "variableName": "impactReceiptId"
      }
    ],
    "concreteType": "Datatable",
    "kind": "LinkedField",
    "name": "deleteDatatableColumn",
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
        "name": "schemaRevision",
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
    "name": "tarvelDataTableActionsDeleteColumnMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelDataTableActionsDeleteColumnMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "e9dc8529c3ca914a523f46fc1b5e0c4e",
    "id": null,
    "metadata": {},
    "name": "tarvelDataTableActionsDeleteColumnMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelDataTableActionsDeleteColumnMutation(\n  $id: ID!\n  $impactReceiptId: ID\n) {\n  deleteDatatableColumn(id: $id, impactReceiptId: $impactReceiptId) {\n    id\n    schemaRevision\n  }\n}\n"
  }
};
})();

(node as any).hash = "e36d424e10e0454eeb6692a9cb5af6ba";

export default node;
