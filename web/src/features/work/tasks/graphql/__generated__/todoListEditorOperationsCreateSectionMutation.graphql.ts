/**
 * @generated SignedSource<<58d492574fb6b79a273b1e674559caa5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type todoListEditorOperationsCreateSectionMutation$variables = {
  title: string;
  todoListId: string;
};
export type todoListEditorOperationsCreateSectionMutation$data = {
  readonly createTodoListSection: {
    readonly id: string;
    readonly sectionIndex: number;
    readonly title: string;
  } | null | undefined;
};
export type todoListEditorOperationsCreateSectionMutation = {
  response: todoListEditorOperationsCreateSectionMutation$data;
  variables: todoListEditorOperationsCreateSectionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "title"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "todoListId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "title",
        "variableName": "title"
      },
      {
        "kind": "Variable",
        "name": "todoListId",
        "variableName": "todoListId"
      }
    ],
    "concreteType": "TodoListSection",
    "kind": "LinkedField",
    "name": "createTodoListSection",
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
        "name": "sectionIndex",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "todoListEditorOperationsCreateSectionMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "todoListEditorOperationsCreateSectionMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "99c23cfef8bb6336af03e2b7fe90a4f9",
    "id": null,
    "metadata": {},
    "name": "todoListEditorOperationsCreateSectionMutation",
    "operationKind": "mutation",
    "text": "mutation todoListEditorOperationsCreateSectionMutation(\n  $todoListId: ID!\n  $title: String!\n) {\n  createTodoListSection(todoListId: $todoListId, title: $title) {\n    id\n    title\n    sectionIndex\n  }\n}\n"
  }
};
})();

(node as any).hash = "879188a003376a4454afd1f2aed60114";

export default node;
