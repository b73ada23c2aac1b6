/**
 * @generated SignedSource<<2a74f50f295f2c9390e66cf210caca0a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type reactionsSettingsWindowConfirmUploadMutation$variables = {
  fileId: string;
};
export type reactionsSettingsWindowConfirmUploadMutation$data = {
  readonly confirmFileUpload: {
    readonly fileId: string;
    readonly status: string;
  };
};
export type reactionsSettingsWindowConfirmUploadMutation = {
  response: reactionsSettingsWindowConfirmUploadMutation$data;
  variables: reactionsSettingsWindowConfirmUploadMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "fileId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "fileId",
        "variableName": "fileId"
      }
    ],
    "concreteType": "ConfirmedFileUpload",
    "kind": "LinkedField",
    "name": "confirmFileUpload",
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
        "name": "status",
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
    "name": "reactionsSettingsWindowConfirmUploadMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "reactionsSettingsWindowConfirmUploadMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "9007e049307a2e9e5f9adcd3709e65ed",
    "id": null,
    "metadata": {},
    "name": "reactionsSettingsWindowConfirmUploadMutation",
    "operationKind": "mutation",
    "text": "mutation reactionsSettingsWindowConfirmUploadMutation(\n  $fileId: ID!\n) {\n  confirmFileUpload(fileId: $fileId) {\n    fileId\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "f149e9f1ed4d50d9acf406231f72131d";

export default node;
