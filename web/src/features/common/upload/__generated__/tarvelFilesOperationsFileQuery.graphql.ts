/**
 * @generated SignedSource<<68d24a5d5c44b56d09648b06f93efdf6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelFilesOperationsFileQuery$variables = {
  fileId: string;
  tarvelId: string;
};
export type tarvelFilesOperationsFileQuery$data = {
  readonly tarvelFile: {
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
  } | null | undefined;
};
export type tarvelFilesOperationsFileQuery = {
  response: tarvelFilesOperationsFileQuery$data;
  variables: tarvelFilesOperationsFileQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "fileId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "fileId",
        "variableName": "fileId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelFileLink",
    "kind": "LinkedField",
    "name": "tarvelFile",
    "plural": false,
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
      (v2/*:: as any*/),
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
          (v2/*:: as any*/)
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
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelFilesOperationsFileQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelFilesOperationsFileQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "09bcd9015700b26cfd7f0ec1c4a6f5c8",
    "id": null,
    "metadata": {},
    "name": "tarvelFilesOperationsFileQuery",
    "operationKind": "query",
    "text": "query tarvelFilesOperationsFileQuery(\n  $tarvelId: ID!\n  $fileId: ID!\n) {\n  tarvelFile(tarvelId: $tarvelId, fileId: $fileId) {\n    fileId\n    tarvelId\n    displayName\n    sourceKind\n    createdAt\n    viewerCanManage\n    viewerCanDelete\n    tags\n    file {\n      filename\n      contentType\n      sizeBytes\n      purpose\n      status\n      extractionStatus\n    }\n    source {\n      objectId\n      kind\n      label\n      available\n    }\n    uploader {\n      id\n      displayName\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "d5e814987b11b6525dcfb57803e7a920";

export default node;
