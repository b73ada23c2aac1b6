/**
 * @generated SignedSource<<f921a24fc5013e85a5f4fcd616bc4993>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useDatatableCallbacksDeleteColumnMutation$variables = {
  id: string;
  impactReceiptId?: string | null | undefined;
};
export type useDatatableCallbacksDeleteColumnMutation$data = {
  readonly deleteDatatableColumn: {
    readonly id: string;
    readonly schemaRevision: number | null | undefined;
  };
};
export type useDatatableCallbacksDeleteColumnMutation = {
  response: useDatatableCallbacksDeleteColumnMutation$data;
  variables: useDatatableCallbacksDeleteColumnMutation$variables;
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
    "name": "useDatatableCallbacksDeleteColumnMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useDatatableCallbacksDeleteColumnMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "912e6786f0a8e80794b1f28c229dc26b",
    "id": null,
    "metadata": {},
    "name": "useDatatableCallbacksDeleteColumnMutation",
    "operationKind": "mutation",
    "text": "mutation useDatatableCallbacksDeleteColumnMutation(\n  $id: ID!\n  $impactReceiptId: ID\n) {\n  deleteDatatableColumn(id: $id, impactReceiptId: $impactReceiptId) {\n    id\n    schemaRevision\n  }\n}\n"
  }
};
})();

(node as any).hash = "177fe7a91f085b32c9313d281ce2d129";

export default node;
