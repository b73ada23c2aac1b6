/**
 * @generated SignedSource<<eae20dfb1ba025058deb1dd4ed13db23>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerAgentMemoryStoreFilesQuery$variables = {
  storeId: string;
};
export type useViewerAgentMemoryStoreFilesQuery$data = {
  readonly viewerAgentMemoryStoreFiles: ReadonlyArray<{
    readonly binary: boolean;
    readonly masked: boolean;
    readonly relativePath: string;
    readonly size: number;
  }>;
};
export type useViewerAgentMemoryStoreFilesQuery = {
  response: useViewerAgentMemoryStoreFilesQuery$data;
  variables: useViewerAgentMemoryStoreFilesQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "storeId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "storeId",
        "variableName": "storeId"
      }
    ],
    "concreteType": "AgentMemoryFile",
    "kind": "LinkedField",
    "name": "viewerAgentMemoryStoreFiles",
    "plural": true,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "relativePath",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "size",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "binary",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "masked",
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
    "name": "useViewerAgentMemoryStoreFilesQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useViewerAgentMemoryStoreFilesQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "8e3b1eca2a390b86e30caeadd5f83535",
    "id": null,
    "metadata": {},
    "name": "useViewerAgentMemoryStoreFilesQuery",
    "operationKind": "query",
    "text": "query useViewerAgentMemoryStoreFilesQuery(\n  $storeId: ID!\n) {\n  viewerAgentMemoryStoreFiles(storeId: $storeId) {\n    relativePath\n    size\n    binary\n    masked\n  }\n}\n"
  }
};
})();

(node as any).hash = "3472c0a821c1eef0e9b3194927450be8";

export default node;
