/**
 * @generated SignedSource<<907cb5cb49043e8b0cf011162209b5c2>>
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
    "kind": "ClientExtension",
    "selections": [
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
    ]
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
    "cacheID": "9e27bd4091e06c0c39b085314fccd390",
    "id": null,
    "metadata": {},
    "name": "tarvelTodoListsRenameMutation",
    "operationKind": "mutation",
    "text": null
  }
};
})();

(node as any).hash = "891f41b66835fe2b5cd4d4bffa74a196";

export default node;
