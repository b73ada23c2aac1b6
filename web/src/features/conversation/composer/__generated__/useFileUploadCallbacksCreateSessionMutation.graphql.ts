/**
 * @generated SignedSource<<22d8f8cd81bea35343a7d9f69498fdda>>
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
export type useFileUploadCallbacksCreateSessionMutation$variables = {
  input: CreateFileUploadSessionInput;
};
export type useFileUploadCallbacksCreateSessionMutation$data = {
  readonly createFileUploadSession: {
    readonly fileId: string;
    readonly uploadHeaders: unknown | null | undefined;
    readonly uploadUrl: string;
  };
};
export type useFileUploadCallbacksCreateSessionMutation = {
  response: useFileUploadCallbacksCreateSessionMutation$data;
  variables: useFileUploadCallbacksCreateSessionMutation$variables;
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
    "name": "useFileUploadCallbacksCreateSessionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useFileUploadCallbacksCreateSessionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5fbf27959a3093851d69717c3b0f92fa",
    "id": null,
    "metadata": {},
    "name": "useFileUploadCallbacksCreateSessionMutation",
    "operationKind": "mutation",
    "text": "mutation useFileUploadCallbacksCreateSessionMutation(\n  $input: CreateFileUploadSessionInput!\n) {\n  createFileUploadSession(input: $input) {\n    fileId\n    uploadUrl\n    uploadHeaders\n  }\n}\n"
  }
};
})();

(node as any).hash = "61a08e56e7948366bf81473d366ec6ee";

export default node;
