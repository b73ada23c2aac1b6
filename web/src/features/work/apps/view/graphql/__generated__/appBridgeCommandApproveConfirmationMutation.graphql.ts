/**
 * @generated SignedSource<<a03370fecf63233892151782493be93c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type appBridgeCommandApproveConfirmationMutation$variables = {
  appId: string;
  confirmationChallengeId: string;
  hostSessionCredential: string;
  name: string;
  publicationId: string;
};
export type appBridgeCommandApproveConfirmationMutation$data = {
  readonly appBridgeCommandApproveConfirmation: {
    readonly approvalId: string | null | undefined;
    readonly error: {
      readonly code: string;
      readonly details: unknown | null | undefined;
      readonly message: string;
    } | null | undefined;
    readonly ok: boolean;
  };
};
export type appBridgeCommandApproveConfirmationMutation = {
  response: appBridgeCommandApproveConfirmationMutation$data;
  variables: appBridgeCommandApproveConfirmationMutation$variables;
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
  "name": "confirmationChallengeId"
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
        "name": "confirmationChallengeId",
        "variableName": "confirmationChallengeId"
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
    "concreteType": "AppBridgeApprovalPayload",
    "kind": "LinkedField",
    "name": "appBridgeCommandApproveConfirmation",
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
        "name": "approvalId",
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
    "name": "appBridgeCommandApproveConfirmationMutation",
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
    "name": "appBridgeCommandApproveConfirmationMutation",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "31bfb1ba5e55431b4f1c2209e51e0365",
    "id": null,
    "metadata": {},
    "name": "appBridgeCommandApproveConfirmationMutation",
    "operationKind": "mutation",
    "text": "mutation appBridgeCommandApproveConfirmationMutation(\n  $appId: ID!\n  $publicationId: ID!\n  $name: String!\n  $confirmationChallengeId: String!\n  $hostSessionCredential: String!\n) {\n  appBridgeCommandApproveConfirmation(appId: $appId, publicationId: $publicationId, name: $name, confirmationChallengeId: $confirmationChallengeId, hostSessionCredential: $hostSessionCredential) {\n    ok\n    approvalId\n    error {\n      code\n      message\n      details\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "609cbf302c30dfe601b9966c5020ab38";

export default node;
