/**
 * @generated SignedSource<<1edfa5e24b4e0b6315b72c0806483c06>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTodoListsReorderMutation$variables = {
  tarvelId: string;
  todoListIds: ReadonlyArray<string>;
};
export type tarvelTodoListsReorderMutation$data = {
  readonly reorderTarvelTodoLists: ReadonlyArray<string>;
};
export type tarvelTodoListsReorderMutation = {
  response: tarvelTodoListsReorderMutation$data;
  variables: tarvelTodoListsReorderMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "todoListIds"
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
            "name": "tarvelId",
            "variableName": "tarvelId"
          },
          {
            "kind": "Variable",
            "name": "todoListIds",
            "variableName": "todoListIds"
          }
        ],
        "kind": "ScalarField",
        "name": "reorderTarvelTodoLists",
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
    "name": "tarvelTodoListsReorderMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTodoListsReorderMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "853f4551572de096b786e508b07ec7ab",
    "id": null,
    "metadata": {},
    "name": "tarvelTodoListsReorderMutation",
    "operationKind": "mutation",
    "text": null
  }
};
})();

(node as any).hash = "d448aa3f10e08c6834e3988037599a45";

export default node;
