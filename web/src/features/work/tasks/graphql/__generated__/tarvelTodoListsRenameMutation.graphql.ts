/**
 * @generated SignedSource<<01081a8ee5bb19437496dd21d216ed7e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTodoListsRenameMutation$variables = {
  id: string;
  title: string;
};
export type tarvelTodoListsRenameMutation$data = {
  readonly renameTarvelTodoList: {
    readonly id: string;
    readonly title: string;
  } | null | undefined;
};
export type tarvelTodoListsRenameMutation = {
  response: tarvelTodoListsRenameMutation$data;
  variables: tarvelTodoListsRenameMutation$variables;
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
    "name": "title"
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
        "name": "title",
        "variableName": "title"
      }
    ],
    "concreteType": "TodoList",
    "kind": "LinkedField",
    "name": "renameTarvelTodoList",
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
    "name": "tarvelTodoListsRenameMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTodoListsRenameMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "2632f5c3e58d9a8c31d91eb6296e004e",
    "id": null,
    "metadata": {},
    "name": "tarvelTodoListsRenameMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTodoListsRenameMutation(\n  $id: ID!\n  $title: String!\n) {\n  renameTarvelTodoList(id: $id, title: $title) {\n    id\n    title\n  }\n}\n"
  }
};
})();

(node as any).hash = "891f41b66835fe2b5cd4d4bffa74a196";

export default node;
