/**
 * @generated SignedSource<<b11bfa8fa9582381406f97421ee92fb2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type todoListEditorOperationsReorderSectionsMutation$variables = {
  sectionIds: ReadonlyArray<string>;
  todoListId: string;
};
export type todoListEditorOperationsReorderSectionsMutation$data = {
  readonly reorderTodoListSections: ReadonlyArray<{
    readonly id: string;
    readonly sectionIndex: number;
    readonly title: string;
  }>;
};
export type todoListEditorOperationsReorderSectionsMutation = {
  response: todoListEditorOperationsReorderSectionsMutation$data;
  variables: todoListEditorOperationsReorderSectionsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "sectionIds"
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
        "name": "sectionIds",
        "variableName": "sectionIds"
      },
      {
        "kind": "Variable",
        "name": "todoListId",
        "variableName": "todoListId"
      }
    ],
    "concreteType": "TodoListSection",
    "kind": "LinkedField",
    "name": "reorderTodoListSections",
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
    "name": "todoListEditorOperationsReorderSectionsMutation",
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
    "name": "todoListEditorOperationsReorderSectionsMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "1e57e1ea3adf804dbfc3ac8afd9ed64d",
    "id": null,
    "metadata": {},
    "name": "todoListEditorOperationsReorderSectionsMutation",
    "operationKind": "mutation",
    "text": "mutation todoListEditorOperationsReorderSectionsMutation(\n  $todoListId: ID!\n  $sectionIds: [ID!]!\n) {\n  reorderTodoListSections(todoListId: $todoListId, sectionIds: $sectionIds) {\n    id\n    title\n    sectionIndex\n  }\n}\n"
  }
};
})();

(node as any).hash = "5303ef85dfe8202de992377b94f2d793";

export default node;
