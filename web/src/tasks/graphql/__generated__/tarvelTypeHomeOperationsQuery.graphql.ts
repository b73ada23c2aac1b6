/**
 * @generated SignedSource<<b57a217e9b21712bacfc877425d27e9e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsQuery$variables = {
  tarvelId: string;
};
export type tarvelTypeHomeOperationsQuery$data = {
  readonly tarvelTodoLists: ReadonlyArray<{
    readonly canEdit: boolean;
    readonly id: string;
    readonly title: string;
  }>;
};
export type tarvelTypeHomeOperationsQuery = {
  response: tarvelTypeHomeOperationsQuery$data;
  variables: tarvelTypeHomeOperationsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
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
      }
    ],
    "concreteType": "TodoList",
    "kind": "LinkedField",
    "name": "tarvelTodoLists",
    "plural": true,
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
    "name": "tarvelTypeHomeOperationsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d0a6660b5c9419bee2b722d03c73ac5e",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsQuery",
    "operationKind": "query",
    "text": "query tarvelTypeHomeOperationsQuery(\n  $tarvelId: ID!\n) {\n  tarvelTodoLists(tarvelId: $tarvelId) {\n    id\n    title\n    canEdit\n  }\n}\n"
  }
};
})();

(node as any).hash = "f6698abfc5db8c7451da4188535dd505";

export default node;
