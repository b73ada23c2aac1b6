/**
 * @generated SignedSource<<e4e22ef8a117e42aea1bd4fcb67d3d58>>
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
    "kind": "ClientExtension",
    "selections": [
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
    ]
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
    "cacheID": "5e601cd52b59fe61462d3980345badc0",
    "id": null,
    "metadata": {},
    "name": "todoListEditorOperationsDeleteSectionMutation",
    "operationKind": "mutation",
    "text": null
  }
};
})();

(node as any).hash = "0687777af39e5c32350809668d775218";

export default node;
