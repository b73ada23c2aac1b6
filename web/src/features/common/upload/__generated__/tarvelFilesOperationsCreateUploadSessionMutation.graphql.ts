/**
 * @generated SignedSource<<8edb0dec4f9cd56e1a388937cf1c90ef>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateFileUploadSessionInput = {
  contentType: string;
  filename: string;
  purpose?: string | null | undefined;
  sizeBytes: number;
};
export type tarvelFilesOperationsCreateUploadSessionMutation$variables = {
  input: CreateFileUploadSessionInput;
};
export type tarvelFilesOperationsCreateUploadSessionMutation$data = {
  readonly createFileUploadSession: {
    readonly alreadyReady: boolean | null | undefined;
    readonly fileId: string;
    readonly uploadHeaders: unknown | null | undefined;
    readonly uploadUrl: string;
  };
};
export type tarvelFilesOperationsCreateUploadSessionMutation = {
  response: tarvelFilesOperationsCreateUploadSessionMutation$data;
  variables: tarvelFilesOperationsCreateUploadSessionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "FileUploadSession",
    "kind": "LinkedField",
    "name": "createFileUploadSession",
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
        "name": "uploadUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "uploadHeaders",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "alreadyReady",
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
    "name": "tarvelFilesOperationsCreateUploadSessionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelFilesOperationsCreateUploadSessionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5fd824de19e00f3a6a6e96b8266a08ab",
    "id": null,
    "metadata": {},
    "name": "tarvelFilesOperationsCreateUploadSessionMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelFilesOperationsCreateUploadSessionMutation(\n  $input: CreateFileUploadSessionInput!\n) {\n  createFileUploadSession(input: $input) {\n    fileId\n    uploadUrl\n    uploadHeaders\n    alreadyReady\n  }\n}\n"
  }
};
})();

(node as any).hash = "4835e03af797605059b243651bcae899";

export default node;
