/**
 * @generated SignedSource<<5c288a84738032205952ee127bded743>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTodoListsCreateMutation$variables = {
  tarvelId: string;
  title: string;
};
export type tarvelTodoListsCreateMutation$data = {
  readonly createTarvelTodoList: {
    readonly canEdit: boolean;
    readonly id: string;
    readonly title: string;
  } | null | undefined;
};
export type tarvelTodoListsCreateMutation = {
  response: tarvelTodoListsCreateMutation$data;
  variables: tarvelTodoListsCreateMutation$variables;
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
    "name": "title"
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
        "name": "title",
        "variableName": "title"
      }
    ],
    "concreteType": "TodoList",
    "kind": "LinkedField",
    "name": "createTarvelTodoList",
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "canEdit",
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
    "name": "tarvelTodoListsCreateMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTodoListsCreateMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "72e915b9ecd19b0534fa355d63d62a7c",
    "id": null,
    "metadata": {},
    "name": "tarvelTodoListsCreateMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTodoListsCreateMutation(\n  $tarvelId: ID!\n  $title: String!\n) {\n  createTarvelTodoList(tarvelId: $tarvelId, title: $title) {\n    id\n    title\n    canEdit\n  }\n}\n"
  }
};
})();

(node as any).hash = "df79a3e5082f79230868794979db57d7";

export default node;
