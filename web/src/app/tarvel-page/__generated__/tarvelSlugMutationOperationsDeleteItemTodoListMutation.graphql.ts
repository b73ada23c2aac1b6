/**
 * @generated SignedSource<<18cf08f707a39a7c0ccfc378e0c01f60>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsDeleteItemTodoListMutation$variables = {
  id: string;
};
export type tarvelSlugMutationOperationsDeleteItemTodoListMutation$data = {
  readonly deleteTarvelTodoList: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsDeleteItemTodoListMutation = {
  response: tarvelSlugMutationOperationsDeleteItemTodoListMutation$data;
  variables: tarvelSlugMutationOperationsDeleteItemTodoListMutation$variables;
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
    "concreteType": "DeletedTarvelItem",
    "kind": "LinkedField",
    "name": "deleteTarvelTodoList",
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
        "name": "kind",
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
    "name": "tarvelSlugMutationOperationsDeleteItemTodoListMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsDeleteItemTodoListMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "305f804fff374a974579238df37e87c0",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsDeleteItemTodoListMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsDeleteItemTodoListMutation(\n  $id: ID!\n) {\n  deleteTarvelTodoList(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "f07d56b6a79a0a0c8de3c4dad140c939";

export default node;
