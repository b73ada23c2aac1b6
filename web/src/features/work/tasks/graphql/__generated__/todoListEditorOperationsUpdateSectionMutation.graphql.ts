/**
 * @generated SignedSource<<fcda96018d77d65985575eebdcb7be6d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type todoListEditorOperationsUpdateSectionMutation$variables = {
  id: string;
  title: string;
};
export type todoListEditorOperationsUpdateSectionMutation$data = {
  readonly updateTodoListSection: {
    readonly id: string;
    readonly sectionIndex: number;
    readonly title: string;
  } | null | undefined;
};
export type todoListEditorOperationsUpdateSectionMutation = {
  response: todoListEditorOperationsUpdateSectionMutation$data;
  variables: todoListEditorOperationsUpdateSectionMutation$variables;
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
    "concreteType": "TodoListSection",
    "kind": "LinkedField",
    "name": "updateTodoListSection",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "todoListEditorOperationsUpdateSectionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "todoListEditorOperationsUpdateSectionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "72b556ee0c79984804082f2f1648006c",
    "id": null,
    "metadata": {},
    "name": "todoListEditorOperationsUpdateSectionMutation",
    "operationKind": "mutation",
    "text": "mutation todoListEditorOperationsUpdateSectionMutation(\n  $id: ID!\n  $title: String!\n) {\n  updateTodoListSection(id: $id, title: $title) {\n    id\n    title\n    sectionIndex\n  }\n}\n"
  }
};
})();

(node as any).hash = "8fe5c4d25aa1137a90e7d55bf4252243";

export default node;
