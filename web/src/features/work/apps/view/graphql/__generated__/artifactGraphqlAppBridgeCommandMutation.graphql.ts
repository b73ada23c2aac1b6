/**
 * @generated SignedSource<<b9e600512ef7efa0a6738b6f3496a7c7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type AppBridgeInteractionInput = {
  id: string;
  occurredAt: string;
};
export type artifactGraphqlAppBridgeCommandMutation$variables = {
  appId: string;
  confirmationApprovalId?: string | null | undefined;
  hostSessionCredential: string;
  idempotencyKey: string;
  input?: unknown | null | undefined;
  interaction: AppBridgeInteractionInput;
  name: string;
  publicationId: string;
};
export type artifactGraphqlAppBridgeCommandMutation$data = {
  readonly appBridgeCommand: {
    readonly error: {
      readonly code: string;
      readonly details: unknown | null | undefined;
      readonly message: string;
    } | null | undefined;
    readonly ok: boolean;
    readonly result: {
      readonly committedAt: string | null | undefined;
      readonly data: unknown | null | undefined;
      readonly invocationId: string;
      readonly name: string;
      readonly replayed: boolean;
    } | null | undefined;
  };
};
export type artifactGraphqlAppBridgeCommandMutation = {
  response: artifactGraphqlAppBridgeCommandMutation$data;
  variables: artifactGraphqlAppBridgeCommandMutation$variables;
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
  "name": "confirmationApprovalId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "hostSessionCredential"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "idempotencyKey"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "input"
},
v5 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "interaction"
},
v6 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "name"
},
v7 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "publicationId"
},
v8 = [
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
        "name": "confirmationApprovalId",
        "variableName": "confirmationApprovalId"
      },
      {
        "kind": "Variable",
        "name": "hostSessionCredential",
        "variableName": "hostSessionCredential"
      },
      {
        "kind": "Variable",
        "name": "idempotencyKey",
        "variableName": "idempotencyKey"
      },
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      },
      {
        "kind": "Variable",
        "name": "interaction",
        "variableName": "interaction"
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
    "concreteType": "AppBridgeCommandPayload",
    "kind": "LinkedField",
    "name": "appBridgeCommand",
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
        "concreteType": "AppBridgeCommandResult",
        "kind": "LinkedField",
        "name": "result",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "invocationId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "name",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "data",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "committedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "replayed",
            "storageKey": null
          }
        ],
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
      (v4/*:: as any*/),
      (v5/*:: as any*/),
      (v6/*:: as any*/),
      (v7/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlAppBridgeCommandMutation",
    "selections": (v8/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v7/*:: as any*/),
      (v6/*:: as any*/),
      (v4/*:: as any*/),
      (v3/*:: as any*/),
      (v5/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlAppBridgeCommandMutation",
    "selections": (v8/*:: as any*/)
  },
  "params": {
    "cacheID": "a630089b989e0dd02d03a5000bbd1649",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlAppBridgeCommandMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlAppBridgeCommandMutation(\n  $appId: ID!\n  $publicationId: ID!\n  $name: String!\n  $input: JSON\n  $idempotencyKey: String!\n  $interaction: AppBridgeInteractionInput!\n  $hostSessionCredential: String!\n  $confirmationApprovalId: String\n) {\n  appBridgeCommand(appId: $appId, publicationId: $publicationId, name: $name, input: $input, idempotencyKey: $idempotencyKey, interaction: $interaction, hostSessionCredential: $hostSessionCredential, confirmationApprovalId: $confirmationApprovalId) {\n    ok\n    result {\n      invocationId\n      name\n      data\n      committedAt\n      replayed\n    }\n    error {\n      code\n      message\n      details\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "c9397717b0d975cb18e677f9c399e6be";

export default node;
