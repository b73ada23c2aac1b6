/**
 * @generated SignedSource<<8dc719e3d11afdfca8a07847f3f6aca5>>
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
export type useAvatarUploadCallbacksCreateSessionMutation$variables = {
  input: CreateFileUploadSessionInput;
};
export type useAvatarUploadCallbacksCreateSessionMutation$data = {
  readonly createFileUploadSession: {
    readonly alreadyReady: boolean | null | undefined;
    readonly fileId: string;
    readonly uploadHeaders: unknown | null | undefined;
    readonly uploadUrl: string;
  };
};
export type useAvatarUploadCallbacksCreateSessionMutation = {
  response: useAvatarUploadCallbacksCreateSessionMutation$data;
  variables: useAvatarUploadCallbacksCreateSessionMutation$variables;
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
    "name": "useAvatarUploadCallbacksCreateSessionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useAvatarUploadCallbacksCreateSessionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "badb4845291cf15858848532d0fa665e",
    "id": null,
    "metadata": {},
    "name": "useAvatarUploadCallbacksCreateSessionMutation",
    "operationKind": "mutation",
    "text": "mutation useAvatarUploadCallbacksCreateSessionMutation(\n  $input: CreateFileUploadSessionInput!\n) {\n  createFileUploadSession(input: $input) {\n    fileId\n    uploadUrl\n    uploadHeaders\n    alreadyReady\n  }\n}\n"
  }
};
})();

(node as any).hash = "b6c571bb1d39ecf4ad8afa6fb073b966";

export default node;
