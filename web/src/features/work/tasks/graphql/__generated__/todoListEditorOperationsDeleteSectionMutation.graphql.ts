/**
 * @generated SignedSource<<d456d37513a0fa0f22a28c16b7629a9e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type todoListEditorOperationsDeleteSectionMutation$variables = {
  id: string;
};
export type todoListEditorOperationsDeleteSectionMutation$data = {
  readonly deleteTodoListSection: string | null | undefined;
};
export type todoListEditorOperationsDeleteSectionMutation = {
  response: todoListEditorOperationsDeleteSectionMutation$data;
  variables: todoListEditorOperationsDeleteSectionMutation$variables;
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
    "kind": "ScalarField",
    "name": "deleteTodoListSection",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "todoListEditorOperationsDeleteSectionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "todoListEditorOperationsDeleteSectionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "7762b944084d339a7a400647f889c7ff",
    "id": null,
    "metadata": {},
    "name": "todoListEditorOperationsDeleteSectionMutation",
    "operationKind": "mutation",
    "text": "mutation todoListEditorOperationsDeleteSectionMutation(\n  $id: ID!\n) {\n  deleteTodoListSection(id: $id)\n}\n"
  }
};
})();

(node as any).hash = "0687777af39e5c32350809668d775218";

export default node;
