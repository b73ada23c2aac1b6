/**
 * @generated SignedSource<<232256770b626334bb9ba5bebe7f6f71>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWebhooksResumeMutation$variables = {
  webhookId: string;
};
export type tarvelWebhooksResumeMutation$data = {
  readonly resumeTarvelWebhook: {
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
export type tarvelWebhooksResumeMutation = {
  response: tarvelWebhooksResumeMutation$data;
  variables: tarvelWebhooksResumeMutation$variables;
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
    "name": "resumeTarvelWebhook",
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
    "name": "tarvelWebhooksResumeMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWebhooksResumeMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "afbe3e3db6ad87e16ac03c6406968388",
    "id": null,
    "metadata": {},
    "name": "tarvelWebhooksResumeMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWebhooksResumeMutation(\n  $webhookId: ID!\n) {\n  resumeTarvelWebhook(webhookId: $webhookId) {\n    id\n    tarvelId\n    name\n    deliveryUrl\n    secretHint\n    status\n    createdAt\n    rotatedAt\n    lastDeliveryAt\n    lastRejectedAt\n    viewerCanManage\n    listeners {\n      id\n      kind\n      name\n      enabled\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "afe4551a210ce338b28d658f7e07fa7b";

export default node;
