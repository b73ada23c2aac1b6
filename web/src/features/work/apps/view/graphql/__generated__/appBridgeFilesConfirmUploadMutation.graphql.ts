/**
 * @generated SignedSource<<586500d20f5f2ba284eee52bb1ca5e86>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type appBridgeFilesConfirmUploadMutation$variables = {
  appId: string;
  fileId: string;
  hostSessionCredential: string;
  name: string;
  publicationId: string;
};
export type appBridgeFilesConfirmUploadMutation$data = {
  readonly appBridgeFilesConfirmUpload: {
    readonly error: {
      readonly code: string;
      readonly details: unknown | null | undefined;
      readonly message: string;
    } | null | undefined;
    readonly ok: boolean;
    readonly result: unknown | null | undefined;
  };
};
export type appBridgeFilesConfirmUploadMutation = {
  response: appBridgeFilesConfirmUploadMutation$data;
  variables: appBridgeFilesConfirmUploadMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "appId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "fileId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "hostSessionCredential"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "name"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "publicationId"
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "appId",
        "variableName": "appId"
      },
      {
        "kind": "Variable",
        "name": "fileId",
        "variableName": "fileId"
      },
      {
        "kind": "Variable",
        "name": "hostSessionCredential",
        "variableName": "hostSessionCredential"
      },
      {
        "kind": "Variable",
        "name": "name",
        "variableName": "name"
      },
      {
        "kind": "Variable",
        "name": "publicationId",
        "variableName": "publicationId"
      }
    ],
    "concreteType": "AppBridgeFilesPayload",
    "kind": "LinkedField",
    "name": "appBridgeFilesConfirmUpload",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "ok",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "result",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AppBridgeError",
        "kind": "LinkedField",
        "name": "error",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "code",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "message",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "details",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v4/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "appBridgeFilesConfirmUploadMutation",
    "selections": (v5/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v4/*:: as any*/),
      (v3/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "appBridgeFilesConfirmUploadMutation",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "8b753a204520e7d0106f6cadf66f6f77",
    "id": null,
    "metadata": {},
    "name": "appBridgeFilesConfirmUploadMutation",
    "operationKind": "mutation",
    "text": "mutation appBridgeFilesConfirmUploadMutation(\n  $appId: ID!\n  $publicationId: ID!\n  $name: String!\n  $fileId: ID!\n  $hostSessionCredential: String!\n) {\n  appBridgeFilesConfirmUpload(appId: $appId, publicationId: $publicationId, name: $name, fileId: $fileId, hostSessionCredential: $hostSessionCredential) {\n    ok\n    result\n    error {\n      code\n      message\n      details\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "245ae0462dd6edaacb4c80d7e2c2fe98";

export default node;
