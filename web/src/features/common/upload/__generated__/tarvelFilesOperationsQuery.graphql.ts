/**
 * @generated SignedSource<<0873cf84d9f206096350f2410e27d668>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelFilesOperationsQuery$variables = {
  after?: string | null | undefined;
  first: number;
  tarvelId: string;
};
export type tarvelFilesOperationsQuery$data = {
  readonly tarvelFiles: {
    readonly cursor: string | null | undefined;
    readonly hasMore: boolean;
    readonly links: ReadonlyArray<{
      readonly createdAt: string;
      readonly displayName: string | null | undefined;
      readonly file: {
        readonly contentType: string;
        readonly extractionStatus: string | null | undefined;
        readonly filename: string;
        readonly purpose: string | null | undefined;
        readonly sizeBytes: number;
        readonly status: string;
      };
      readonly fileId: string;
      readonly source: {
        readonly available: boolean;
        readonly kind: string;
        readonly label: string | null | undefined;
        readonly objectId: string | null | undefined;
      } | null | undefined;
      readonly sourceKind: string;
      readonly tags: ReadonlyArray<string> | null | undefined;
      readonly tarvelId: string;
      readonly uploader: {
        readonly displayName: string;
        readonly id: string;
      } | null | undefined;
      readonly viewerCanDelete: boolean | null | undefined;
      readonly viewerCanManage: boolean | null | undefined;
    }>;
  };
};
export type tarvelFilesOperationsQuery = {
  response: tarvelFilesOperationsQuery$data;
  variables: tarvelFilesOperationsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "after"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "after",
        "variableName": "after"
      },
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelFilesPage",
    "kind": "LinkedField",
    "name": "tarvelFiles",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelFileLink",
        "kind": "LinkedField",
        "name": "links",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "fileId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelId",
            "storageKey": null
          },
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sourceKind",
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
            "name": "viewerCanManage",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "viewerCanDelete",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tags",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelStoredFile",
            "kind": "LinkedField",
            "name": "file",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "filename",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "contentType",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "sizeBytes",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "purpose",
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
                "kind": "ScalarField",
                "name": "extractionStatus",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelFileSource",
            "kind": "LinkedField",
            "name": "source",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "objectId",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "kind",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "label",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "available",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelFileUploader",
            "kind": "LinkedField",
            "name": "uploader",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "id",
                "storageKey": null
              },
              (v3/*:: as any*/)
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "hasMore",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "cursor",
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
    "name": "tarvelFilesOperationsQuery",
    "selections": (v4/*:: as any*/),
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
    "name": "tarvelFilesOperationsQuery",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "684961e42ca11fd3824f8649dd8fae87",
    "id": null,
    "metadata": {},
    "name": "tarvelFilesOperationsQuery",
    "operationKind": "query",
    "text": "query tarvelFilesOperationsQuery(\n  $tarvelId: ID!\n  $first: Int!\n  $after: String\n) {\n  tarvelFiles(tarvelId: $tarvelId, first: $first, after: $after) {\n    links {\n      fileId\n      tarvelId\n      displayName\n      sourceKind\n      createdAt\n      viewerCanManage\n      viewerCanDelete\n      tags\n      file {\n        filename\n        contentType\n        sizeBytes\n        purpose\n        status\n        extractionStatus\n      }\n      source {\n        objectId\n        kind\n        label\n        available\n      }\n      uploader {\n        id\n        displayName\n      }\n    }\n    hasMore\n    cursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "a1c73a7342c3a1e12ed43f107fa2fbe1";

export default node;
