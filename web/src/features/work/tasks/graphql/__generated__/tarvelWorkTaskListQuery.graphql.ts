/**
 * @generated SignedSource<<54da79683a6c7564d86f2fbbb10a9641>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWorkTaskListQuery$variables = {
  id: string;
};
export type tarvelWorkTaskListQuery$data = {
  readonly todoList: {
    readonly assignableUsers: ReadonlyArray<{
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly id: string;
    }>;
    readonly canEdit: boolean;
    readonly discussion: {
      readonly newMessageCount: number;
      readonly rootMessageId: string;
    } | null | undefined;
    readonly id: string;
    readonly sections: ReadonlyArray<{
      readonly id: string;
      readonly sectionIndex: number;
      readonly title: string;
    }>;
    readonly title: string;
    readonly workGroupId: string | null | undefined;
  } | null | undefined;
};
export type tarvelWorkTaskListQuery = {
  response: tarvelWorkTaskListQuery$data;
  variables: tarvelWorkTaskListQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "TodoList",
    "kind": "LinkedField",
    "name": "todoList",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "canEdit",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "workGroupId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TodoListUser",
        "kind": "LinkedField",
        "name": "assignableUsers",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "displayName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "avatarUrl",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TodoListSection",
        "kind": "LinkedField",
        "name": "sections",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sectionIndex",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TodoListDiscussion",
        "kind": "LinkedField",
        "name": "discussion",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "rootMessageId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "newMessageCount",
            "storageKey": null
          }
        ],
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
    "name": "tarvelWorkTaskListQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWorkTaskListQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "e5eef66c88852747ddd7093c7acd2c97",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkTaskListQuery",
    "operationKind": "query",
    "text": "query tarvelWorkTaskListQuery(\n  $id: ID!\n) {\n  todoList(id: $id) {\n    id\n    title\n    canEdit\n    workGroupId\n    assignableUsers {\n      id\n      displayName\n      avatarUrl\n    }\n    sections {\n      id\n      title\n      sectionIndex\n    }\n    discussion {\n      rootMessageId\n      newMessageCount\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "fcf32335496658e19eb04fa4c45c1733";

export default node;
