/**
 * @generated SignedSource<<bacb4a845b1629808816aa47eae88a07>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWebhooksCreateMutation$variables = {
  name: string;
  tarvelId: string;
};
export type tarvelWebhooksCreateMutation$data = {
  readonly createTarvelWebhook: {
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
export type tarvelWebhooksCreateMutation = {
  response: tarvelWebhooksCreateMutation$data;
  variables: tarvelWebhooksCreateMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "name"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "name",
        "variableName": "name"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelWebhookSecretPayload",
    "kind": "LinkedField",
    "name": "createTarvelWebhook",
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
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelId",
            "storageKey": null
          },
          (v3/*:: as any*/),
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
              (v2/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "kind",
                "storageKey": null
              },
              (v3/*:: as any*/),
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelWebhooksCreateMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelWebhooksCreateMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "d69945742f7d2d56d37efc66f5a11173",
    "id": null,
    "metadata": {},
    "name": "tarvelWebhooksCreateMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWebhooksCreateMutation(\n  $tarvelId: ID!\n  $name: String!\n) {\n  createTarvelWebhook(tarvelId: $tarvelId, name: $name) {\n    secret\n    webhook {\n      id\n      tarvelId\n      name\n      deliveryUrl\n      secretHint\n      status\n      createdAt\n      rotatedAt\n      lastDeliveryAt\n      lastRejectedAt\n      viewerCanManage\n      listeners {\n        id\n        kind\n        name\n        enabled\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "eae3161245a81d0f60e22cb4688d5d27";

export default node;
