/**
 * @generated SignedSource<<3e0d8dbf60641a8a65af0eae6313a81f>>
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
export type reactionsSettingsWindowUploadSessionMutation$variables = {
  input: CreateFileUploadSessionInput;
};
export type reactionsSettingsWindowUploadSessionMutation$data = {
  readonly createFileUploadSession: {
    readonly alreadyReady: boolean | null | undefined;
    readonly fileId: string;
    readonly uploadHeaders: unknown | null | undefined;
    readonly uploadUrl: string;
  };
};
export type reactionsSettingsWindowUploadSessionMutation = {
  response: reactionsSettingsWindowUploadSessionMutation$data;
  variables: reactionsSettingsWindowUploadSessionMutation$variables;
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
    "name": "reactionsSettingsWindowUploadSessionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "reactionsSettingsWindowUploadSessionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "3a9f15efbf9ef31005908466033e9881",
    "id": null,
    "metadata": {},
    "name": "reactionsSettingsWindowUploadSessionMutation",
    "operationKind": "mutation",
    "text": "mutation reactionsSettingsWindowUploadSessionMutation(\n  $input: CreateFileUploadSessionInput!\n) {\n  createFileUploadSession(input: $input) {\n    fileId\n    uploadUrl\n    uploadHeaders\n    alreadyReady\n  }\n}\n"
  }
};
})();

(node as any).hash = "21d00df6305be0b3fcd0210885d323b8";

export default node;
