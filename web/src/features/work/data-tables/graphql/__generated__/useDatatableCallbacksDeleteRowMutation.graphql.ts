/**
 * @generated SignedSource<<1d0e1c4013d25ef6df5ddf8f1f781710>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useDatatableCallbacksDeleteRowMutation$variables = {
  id: string;
};
export type useDatatableCallbacksDeleteRowMutation$data = {
  readonly deleteDatatableRow: {
    readonly id: string;
  };
};
export type useDatatableCallbacksDeleteRowMutation = {
  response: useDatatableCallbacksDeleteRowMutation$data;
  variables: useDatatableCallbacksDeleteRowMutation$variables;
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
    "concreteType": "DeletedDatatableRow",
    "kind": "LinkedField",
    "name": "deleteDatatableRow",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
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
    "name": "useDatatableCallbacksDeleteRowMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useDatatableCallbacksDeleteRowMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c5169bb4106a31d9b39293336248fa17",
    "id": null,
    "metadata": {},
    "name": "useDatatableCallbacksDeleteRowMutation",
    "operationKind": "mutation",
    "text": "mutation useDatatableCallbacksDeleteRowMutation(\n  $id: ID!\n) {\n  deleteDatatableRow(id: $id) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "12cf9abce6949ee72c192efda131efda";

export default node;
