/**
 * @generated SignedSource<<bd30512528afa49f7dc663e2ddd2e5eb>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type todoListEditorOperationsRemoveItemMutation$variables = {
  id: string;
};
export type todoListEditorOperationsRemoveItemMutation$data = {
  readonly removeTodoItem: string | null | undefined;
};
export type todoListEditorOperationsRemoveItemMutation = {
  response: todoListEditorOperationsRemoveItemMutation$data;
  variables: todoListEditorOperationsRemoveItemMutation$variables;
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
    "kind": "ScalarField",
    "name": "removeTodoItem",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "todoListEditorOperationsRemoveItemMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "todoListEditorOperationsRemoveItemMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b06e44e343af8c2dc53c2c3cb9de1645",
    "id": null,
    "metadata": {},
    "name": "todoListEditorOperationsRemoveItemMutation",
    "operationKind": "mutation",
    "text": "mutation todoListEditorOperationsRemoveItemMutation(\n  $id: ID!\n) {\n  removeTodoItem(id: $id)\n}\n"
  }
};
})();

(node as any).hash = "ac5af434974d342f617ac1008048e2e7";

export default node;
