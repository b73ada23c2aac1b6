/**
 * @generated SignedSource<<740b7e89844861f11217846583c596d7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type appBridgeFilesCreateUploadSessionMutation$variables = {
  appId: string;
  hostSessionCredential: string;
  name: string;
  params?: unknown | null | undefined;
  publicationId: string;
};
export type appBridgeFilesCreateUploadSessionMutation$data = {
  readonly appBridgeFilesCreateUploadSession: {
    readonly error: {
      readonly code: string;
      readonly details: unknown | null | undefined;
      readonly message: string;
    } | null | undefined;
    readonly ok: boolean;
    readonly result: unknown | null | undefined;
  };
};
export type appBridgeFilesCreateUploadSessionMutation = {
  response: appBridgeFilesCreateUploadSessionMutation$data;
  variables: appBridgeFilesCreateUploadSessionMutation$variables;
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
  "name": "hostSessionCredential"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "name"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "params"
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
        "name": "params",
        "variableName": "params"
      },
      {
        "kind": "Variable",
        "name": "publicationId",
        "variableName": "publicationId"
      }
    ],
    "concreteType": "AppBridgeFilesPayload",
    "kind": "LinkedField",
    "name": "appBridgeFilesCreateUploadSession",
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
    "name": "appBridgeFilesCreateUploadSessionMutation",
    "selections": (v5/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v4/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "appBridgeFilesCreateUploadSessionMutation",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "46a2e1a77b218826d1c262f65294697c",
    "id": null,
    "metadata": {},
    "name": "appBridgeFilesCreateUploadSessionMutation",
    "operationKind": "mutation",
    "text": "mutation appBridgeFilesCreateUploadSessionMutation(\n  $appId: ID!\n  $publicationId: ID!\n  $name: String!\n  $params: JSON\n  $hostSessionCredential: String!\n) {\n  appBridgeFilesCreateUploadSession(appId: $appId, publicationId: $publicationId, name: $name, params: $params, hostSessionCredential: $hostSessionCredential) {\n    ok\n    result\n    error {\n      code\n      message\n      details\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "e045e3d81e058d0dd87ed67831081179";

export default node;
