/**
 * @generated SignedSource<<ea0636ffd0ef10392b112d40b981c47f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerAgentMemoryVersionContentQuery$variables = {
  versionId: string;
};
export type useViewerAgentMemoryVersionContentQuery$data = {
  readonly viewerAgentMemoryVersionContent: {
    readonly binary: boolean;
    readonly id: string;
    readonly masked: boolean;
    readonly size: number;
    readonly text: string | null | undefined;
  } | null | undefined;
};
export type useViewerAgentMemoryVersionContentQuery = {
  response: useViewerAgentMemoryVersionContentQuery$data;
  variables: useViewerAgentMemoryVersionContentQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "versionId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "versionId",
        "variableName": "versionId"
      }
    ],
    "concreteType": "AgentMemoryVersionContent",
    "kind": "LinkedField",
    "name": "viewerAgentMemoryVersionContent",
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
        "name": "binary",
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
        "name": "masked",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "text",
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
    "name": "useViewerAgentMemoryVersionContentQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useViewerAgentMemoryVersionContentQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "4d1439f9a71992f434b8cc89be273537",
    "id": null,
    "metadata": {},
    "name": "useViewerAgentMemoryVersionContentQuery",
    "operationKind": "query",
    "text": "query useViewerAgentMemoryVersionContentQuery(\n  $versionId: ID!\n) {\n  viewerAgentMemoryVersionContent(versionId: $versionId) {\n    id\n    binary\n    size\n    masked\n    text\n  }\n}\n"
  }
};
})();

(node as any).hash = "4d502322be459f2f1c1fbb167a54052c";

export default node;
