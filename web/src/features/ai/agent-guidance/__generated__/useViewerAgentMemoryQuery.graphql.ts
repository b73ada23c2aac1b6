/**
 * @generated SignedSource<<c682e0d3fd19ef5a2ef045b333df8413>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerAgentMemoryQuery$variables = Record<PropertyKey, never>;
export type useViewerAgentMemoryQuery$data = {
  readonly viewerAgentMemory: ReadonlyArray<{
    readonly deviceName: string;
    readonly fileCount: number;
    readonly folderKey: string | null | undefined;
    readonly id: string;
    readonly installationKey: string;
    readonly lastBackupAt: string | null | undefined;
    readonly missingFileCount: number;
    readonly pathLabel: string | null | undefined;
    readonly scope: string;
    readonly skippedFiles: ReadonlyArray<{
      readonly reason: string | null | undefined;
      readonly relativePath: string;
    }>;
    readonly status: string;
    readonly storeKey: string;
    readonly tarvelId: string | null | undefined;
    readonly tool: string;
  }>;
};
export type useViewerAgentMemoryQuery = {
  response: useViewerAgentMemoryQuery$data;
  variables: useViewerAgentMemoryQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "AgentMemoryStore",
    "kind": "LinkedField",
    "name": "viewerAgentMemory",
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
        "name": "installationKey",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tool",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "deviceName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "scope",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "folderKey",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "storeKey",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "pathLabel",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "fileCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "missingFileCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastBackupAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AgentMemorySkippedFile",
        "kind": "LinkedField",
        "name": "skippedFiles",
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
            "name": "reason",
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
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "useViewerAgentMemoryQuery",
    "selections": (v0/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "useViewerAgentMemoryQuery",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "5a10e2dacdc5b4fee29c0b32f2c3b97f",
    "id": null,
    "metadata": {},
    "name": "useViewerAgentMemoryQuery",
    "operationKind": "query",
    "text": "query useViewerAgentMemoryQuery {\n  viewerAgentMemory {\n    id\n    installationKey\n    tool\n    deviceName\n    scope\n    tarvelId\n    folderKey\n    storeKey\n    pathLabel\n    fileCount\n    missingFileCount\n    lastBackupAt\n    status\n    skippedFiles {\n      relativePath\n      reason\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "80f72577772542572b0b1f420201fdb7";

export default node;
