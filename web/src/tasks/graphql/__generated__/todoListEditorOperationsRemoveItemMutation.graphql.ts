/**
 * @generated SignedSource<<112ef09fec5a9b4b89399c56e1123e44>>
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
    "kind": "ClientExtension",
    "selections": [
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
    ]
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
    "cacheID": "d1ff1ced5665a6674f9c808bacda5c7f",
    "id": null,
    "metadata": {},
    "name": "todoListEditorOperationsRemoveItemMutation",
    "operationKind": "mutation",
    "text": null
  }
};
})();

(node as any).hash = "ac5af434974d342f617ac1008048e2e7";

export default node;
