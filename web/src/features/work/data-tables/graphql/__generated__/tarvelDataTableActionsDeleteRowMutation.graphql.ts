/**
 * @generated SignedSource<<aecba0fa36da90f88c55367b01b83338>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelDataTableActionsDeleteRowMutation$variables = {
  id: string;
};
export type tarvelDataTableActionsDeleteRowMutation$data = {
  readonly deleteDatatableRow: {
    readonly id: string;
  };
};
export type tarvelDataTableActionsDeleteRowMutation = {
  response: tarvelDataTableActionsDeleteRowMutation$data;
  variables: tarvelDataTableActionsDeleteRowMutation$variables;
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
    "name": "tarvelDataTableActionsDeleteRowMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelDataTableActionsDeleteRowMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "7c0f3f7d8831ddb8eb86fb6bb6b203a9",
    "id": null,
    "metadata": {},
    "name": "tarvelDataTableActionsDeleteRowMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelDataTableActionsDeleteRowMutation(\n  $id: ID!\n) {\n  deleteDatatableRow(id: $id) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "5014dbf6367ed1bca5da5243ef60ffee";

export default node;
