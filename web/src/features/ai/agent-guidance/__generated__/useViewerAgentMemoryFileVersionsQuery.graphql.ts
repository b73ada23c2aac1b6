/**
 * @generated SignedSource<<5011ecad0b33af82220f94e3cd6443b2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerAgentMemoryFileVersionsQuery$variables = {
  first: number;
  relativePath: string;
  storeId: string;
};
export type useViewerAgentMemoryFileVersionsQuery$data = {
  readonly viewerAgentMemoryFileVersions: {
    readonly totalCount: number;
    readonly versions: ReadonlyArray<{
      readonly createdAt: string;
      readonly id: string;
      readonly size: number;
    }>;
  };
};
export type useViewerAgentMemoryFileVersionsQuery = {
  response: useViewerAgentMemoryFileVersionsQuery$data;
  variables: useViewerAgentMemoryFileVersionsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "relativePath"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "storeId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      },
      {
        "kind": "Variable",
        "name": "relativePath",
        "variableName": "relativePath"
      },
      {
        "kind": "Variable",
        "name": "storeId",
        "variableName": "storeId"
      }
    ],
    "concreteType": "AgentMemoryFileVersions",
    "kind": "LinkedField",
    "name": "viewerAgentMemoryFileVersions",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "totalCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AgentMemoryFileVersion",
        "kind": "LinkedField",
        "name": "versions",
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
            "name": "createdAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "size",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useViewerAgentMemoryFileVersionsQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useViewerAgentMemoryFileVersionsQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "658534aa10fe2ae6be59563e30144a26",
    "id": null,
    "metadata": {},
    "name": "useViewerAgentMemoryFileVersionsQuery",
    "operationKind": "query",
    "text": "query useViewerAgentMemoryFileVersionsQuery(\n  $storeId: ID!\n  $relativePath: String!\n  $first: Int!\n) {\n  viewerAgentMemoryFileVersions(storeId: $storeId, relativePath: $relativePath, first: $first) {\n    totalCount\n    versions {\n      id\n      createdAt\n      size\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "5e3ac49f87dd24cf3276acf49240f0f2";

export default node;
