/**
 * @generated SignedSource<<779689d67175a99024637dfcd7490a97>>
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
export type profileSettingsWindowCreateLogoUploadMutation$variables = {
  input: CreateFileUploadSessionInput;
};
export type profileSettingsWindowCreateLogoUploadMutation$data = {
  readonly createFileUploadSession: {
    readonly alreadyReady: boolean | null | undefined;
    readonly fileId: string;
    readonly uploadHeaders: unknown | null | undefined;
    readonly uploadUrl: string;
  };
};
export type profileSettingsWindowCreateLogoUploadMutation = {
  response: profileSettingsWindowCreateLogoUploadMutation$data;
  variables: profileSettingsWindowCreateLogoUploadMutation$variables;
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
    "name": "profileSettingsWindowCreateLogoUploadMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "profileSettingsWindowCreateLogoUploadMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "6b91c277c96a84e30c481cce75435265",
    "id": null,
    "metadata": {},
    "name": "profileSettingsWindowCreateLogoUploadMutation",
    "operationKind": "mutation",
    "text": "mutation profileSettingsWindowCreateLogoUploadMutation(\n  $input: CreateFileUploadSessionInput!\n) {\n  createFileUploadSession(input: $input) {\n    fileId\n    uploadUrl\n    uploadHeaders\n    alreadyReady\n  }\n}\n"
  }
};
})();

(node as any).hash = "bbb0daff7097064c659f6965cba241f9";

export default node;
