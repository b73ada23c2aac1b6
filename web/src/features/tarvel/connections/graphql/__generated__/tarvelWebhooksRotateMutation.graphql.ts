/**
 * @generated SignedSource<<661a7470bbe7f17b5793fb95ca1f1973>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWebhooksRotateMutation$variables = {
  webhookId: string;
};
export type tarvelWebhooksRotateMutation$data = {
  readonly rotateTarvelWebhookSecret: {
    readonly secret: string;
    readonly webhook: {
      readonly createdAt: string;
      readonly deliveryUrl: string;
      readonly id: string;
      readonly lastDeliveryAt: string | null | undefined;
      readonly lastRejectedAt: string | null | undefined;
      readonly listeners: ReadonlyArray<{
        readonly enabled: boolean;
        readonly id: string;
        readonly kind: string;
        readonly name: string;
      }>;
      readonly name: string;
      readonly rotatedAt: string | null | undefined;
      readonly secretHint: string;
      readonly status: string;
      readonly tarvelId: string;
      readonly viewerCanManage: boolean;
    };
  };
};
export type tarvelWebhooksRotateMutation = {
  response: tarvelWebhooksRotateMutation$data;
  variables: tarvelWebhooksRotateMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "webhookId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "webhookId",
        "variableName": "webhookId"
      }
    ],
    "concreteType": "TarvelWebhookSecretPayload",
    "kind": "LinkedField",
    "name": "rotateTarvelWebhookSecret",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "secret",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelWebhook",
        "kind": "LinkedField",
        "name": "webhook",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelId",
            "storageKey": null
          },
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "deliveryUrl",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "secretHint",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "status",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "createdAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "rotatedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastDeliveryAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastRejectedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "viewerCanManage",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelWebhookListener",
            "kind": "LinkedField",
            "name": "listeners",
            "plural": true,
            "selections": [
              (v1/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "kind",
                "storageKey": null
              },
              (v2/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "enabled",
                "storageKey": null
              }
            ],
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelWebhooksRotateMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWebhooksRotateMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "7d12ae418b2615f369136b09af89a876",
    "id": null,
    "metadata": {},
    "name": "tarvelWebhooksRotateMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWebhooksRotateMutation(\n  $webhookId: ID!\n) {\n  rotateTarvelWebhookSecret(webhookId: $webhookId) {\n    secret\n    webhook {\n      id\n      tarvelId\n      name\n      deliveryUrl\n      secretHint\n      status\n      createdAt\n      rotatedAt\n      lastDeliveryAt\n      lastRejectedAt\n      viewerCanManage\n      listeners {\n        id\n        kind\n        name\n        enabled\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "f844ee82d6cc569e6bfaee58b37bb8c9";

export default node;
