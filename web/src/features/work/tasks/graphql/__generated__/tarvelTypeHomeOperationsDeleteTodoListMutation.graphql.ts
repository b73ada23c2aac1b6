/**
 * @generated SignedSource<<51903a2a641dcad16ecfc8cdc37e03dd>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsDeleteTodoListMutation$variables = {
  id: string;
};
export type tarvelTypeHomeOperationsDeleteTodoListMutation$data = {
  readonly deleteTarvelTodoList: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelTypeHomeOperationsDeleteTodoListMutation = {
  response: tarvelTypeHomeOperationsDeleteTodoListMutation$data;
  variables: tarvelTypeHomeOperationsDeleteTodoListMutation$variables;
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
    "name": "tarvelTypeHomeOperationsDeleteTodoListMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsDeleteTodoListMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "021a0c9e51fb9a89babfc8fa35b2f3d7",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsDeleteTodoListMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTypeHomeOperationsDeleteTodoListMutation(\n  $id: ID!\n) {\n  deleteTarvelTodoList(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "3afd644c14561241820d4105605042c6";

export default node;
