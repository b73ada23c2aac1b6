/**
 * @generated SignedSource<<2e718ecae9aae6cc42e2562e9fa1d5bb>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useFileUploadCallbacksConfirmMutation$variables = {
  fileId: string;
};
export type useFileUploadCallbacksConfirmMutation$data = {
  readonly confirmFileUpload: {
    readonly fileId: string;
    readonly status: string;
  };
};
export type useFileUploadCallbacksConfirmMutation = {
  response: useFileUploadCallbacksConfirmMutation$data;
  variables: useFileUploadCallbacksConfirmMutation$variables;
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
    "name": "useFileUploadCallbacksConfirmMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useFileUploadCallbacksConfirmMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "643594fd0d5c08d294b8d0cad3e2f179",
    "id": null,
    "metadata": {},
    "name": "useFileUploadCallbacksConfirmMutation",
    "operationKind": "mutation",
    "text": "mutation useFileUploadCallbacksConfirmMutation(\n  $fileId: ID!\n) {\n  confirmFileUpload(fileId: $fileId) {\n    fileId\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "d8a159810ad9eeb25f9396fb0b75f0e9";

export default node;
