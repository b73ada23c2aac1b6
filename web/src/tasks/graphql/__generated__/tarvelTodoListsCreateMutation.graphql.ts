/**
 * @generated SignedSource<<97b64ace6a794990678a53b1d97aed3b>>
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
    ]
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
    "cacheID": "90712a3302c11d8d12196b2b82706ddf",
    "id": null,
    "metadata": {},
    "name": "tarvelTodoListsCreateMutation",
    "operationKind": "mutation",
    "text": null
  }
};
})();

(node as any).hash = "df79a3e5082f79230868794979db57d7";

export default node;
