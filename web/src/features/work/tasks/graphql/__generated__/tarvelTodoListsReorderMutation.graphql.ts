/**
 * @generated SignedSource<<48f7cf0520a08466f5a5ab581980f599>>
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
    "cacheID": "cfae34a51ca0914e5dc8611b1d191f9e",
    "id": null,
    "metadata": {},
    "name": "tarvelTodoListsReorderMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTodoListsReorderMutation(\n  $tarvelId: ID!\n  $todoListIds: [ID!]!\n) {\n  reorderTarvelTodoLists(tarvelId: $tarvelId, todoListIds: $todoListIds)\n}\n"
  }
};
})();

(node as any).hash = "d448aa3f10e08c6834e3988037599a45";

export default node;
