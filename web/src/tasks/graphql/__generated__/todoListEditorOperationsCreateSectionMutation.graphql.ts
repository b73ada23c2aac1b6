/**
 * @generated SignedSource<<d5da0b2397823daedcf513afa0894fbe>>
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
    "kind": "ClientExtension",
    "selections": [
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
    ]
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
    "cacheID": "227e19c9ffa4633a526a22251c77569d",
    "id": null,
    "metadata": {},
    "name": "todoListEditorOperationsCreateSectionMutation",
    "operationKind": "mutation",
    "text": null
  }
};
})();

(node as any).hash = "879188a003376a4454afd1f2aed60114";

export default node;
