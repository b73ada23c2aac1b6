/**
 * @generated SignedSource<<2d604c861297a7dbb8dc8336b8283e51>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWebhooksPauseMutation$variables = {
  webhookId: string;
};
export type tarvelWebhooksPauseMutation$data = {
  readonly pauseTarvelWebhook: {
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
export type tarvelWebhooksPauseMutation = {
  response: tarvelWebhooksPauseMutation$data;
  variables: tarvelWebhooksPauseMutation$variables;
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
    "concreteType": "TarvelWebhook",
    "kind": "LinkedField",
    "name": "pauseTarvelWebhook",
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
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelWebhooksPauseMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWebhooksPauseMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "c3f58fdead91e939874d0b3699e9cfdf",
    "id": null,
    "metadata": {},
    "name": "tarvelWebhooksPauseMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWebhooksPauseMutation(\n  $webhookId: ID!\n) {\n  pauseTarvelWebhook(webhookId: $webhookId) {\n    id\n    tarvelId\n    name\n    deliveryUrl\n    secretHint\n    status\n    createdAt\n    rotatedAt\n    lastDeliveryAt\n    lastRejectedAt\n    viewerCanManage\n    listeners {\n      id\n      kind\n      name\n      enabled\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "124439d2f09dc590d70711600c9b315b";

export default node;
