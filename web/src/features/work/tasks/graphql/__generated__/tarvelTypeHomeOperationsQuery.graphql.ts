/**
 * @generated SignedSource<<7a0911bb9dc20b876fd4be7ff7bdcf87>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsQuery$variables = {
  tarvelId: string;
  withArtifacts?: boolean | null | undefined;
  withTodoLists?: boolean | null | undefined;
};
export type tarvelTypeHomeOperationsQuery$data = {
  readonly tarvelTodoLists?: ReadonlyArray<{
    readonly canEdit: boolean;
    readonly id: string;
    readonly title: string;
  }>;
  readonly tarvelTypeHome?: {
    readonly artifacts: ReadonlyArray<{
      readonly activityCount: number;
      readonly details: string | null | undefined;
      readonly id: string;
      readonly ownerName: string | null | undefined;
      readonly slug: string | null | undefined;
      readonly tags: ReadonlyArray<string> | null | undefined;
      readonly title: string;
      readonly type: string;
      readonly updatedAt: string;
    }>;
  };
  readonly tarvelWorkGroups?: ReadonlyArray<{
    readonly id: string;
    readonly name: string;
    readonly position: number;
  }>;
};
export type tarvelTypeHomeOperationsQuery = {
  response: tarvelTypeHomeOperationsQuery$data;
  variables: tarvelTypeHomeOperationsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v1 = {
  "defaultValue": false,
  "kind": "LocalArgument",
  "name": "withArtifacts"
},
v2 = {
  "defaultValue": true,
  "kind": "LocalArgument",
  "name": "withTodoLists"
},
v3 = {
  "kind": "Variable",
  "name": "tarvelId",
  "variableName": "tarvelId"
},
v4 = [
  (v3/*:: as any*/)
],
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v7 = [
  {
    "condition": "withTodoLists",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": (v4/*:: as any*/),
        "concreteType": "TodoList",
        "kind": "LinkedField",
        "name": "tarvelTodoLists",
        "plural": true,
        "selections": [
          (v5/*:: as any*/),
          (v6/*:: as any*/),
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
    ]
  },
  {
    "condition": "withArtifacts",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Literal",
            "name": "itemType",
            "value": "artifact"
          },
          (v3/*:: as any*/)
        ],
        "concreteType": "TarvelTypeHome",
        "kind": "LinkedField",
        "name": "tarvelTypeHome",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelLibraryArtifact",
            "kind": "LinkedField",
            "name": "artifacts",
            "plural": true,
            "selections": [
              (v5/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "type",
                "storageKey": null
              },
              (v6/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "slug",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "updatedAt",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "ownerName",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "activityCount",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "details",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "tags",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": (v4/*:: as any*/),
        "concreteType": "TarvelWorkGroup",
        "kind": "LinkedField",
        "name": "tarvelWorkGroups",
        "plural": true,
        "selections": [
          (v5/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "name",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "position",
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
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelTypeHomeOperationsQuery",
    "selections": (v7/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsQuery",
    "selections": (v7/*:: as any*/)
  },
  "params": {
    "cacheID": "90c7e9675a32c32873f06b48244254e2",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsQuery",
    "operationKind": "query",
    "text": "query tarvelTypeHomeOperationsQuery(\n  $tarvelId: ID!\n  $withTodoLists: Boolean = true\n  $withArtifacts: Boolean = false\n) {\n  tarvelTodoLists(tarvelId: $tarvelId) @include(if: $withTodoLists) {\n    id\n    title\n    canEdit\n  }\n  tarvelTypeHome(tarvelId: $tarvelId, itemType: \"artifact\") @include(if: $withArtifacts) {\n    artifacts {\n      id\n      type\n      title\n      slug\n      updatedAt\n      ownerName\n      activityCount\n      details\n      tags\n    }\n  }\n  tarvelWorkGroups(tarvelId: $tarvelId) @include(if: $withArtifacts) {\n    id\n    name\n    position\n  }\n}\n"
  }
};
})();

(node as any).hash = "cec3a559110870213ab4e249751b5c52";

export default node;
