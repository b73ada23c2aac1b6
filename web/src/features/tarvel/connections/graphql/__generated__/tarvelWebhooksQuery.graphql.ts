/**
 * @generated SignedSource<<3ca689f1b029fbd0bc81c67f15acefa6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWebhooksQuery$variables = {
  tarvelId: string;
};
export type tarvelWebhooksQuery$data = {
  readonly tarvelWebhooks: ReadonlyArray<{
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
  }>;
};
export type tarvelWebhooksQuery = {
  response: tarvelWebhooksQuery$data;
  variables: tarvelWebhooksQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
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
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelWebhook",
    "kind": "LinkedField",
    "name": "tarvelWebhooks",
    "plural": true,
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
    "name": "tarvelWebhooksQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWebhooksQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "476b530b5a657a2e89f7819fab26f6e4",
    "id": null,
    "metadata": {},
    "name": "tarvelWebhooksQuery",
    "operationKind": "query",
    "text": "query tarvelWebhooksQuery(\n  $tarvelId: ID!\n) {\n  tarvelWebhooks(tarvelId: $tarvelId) {\n    id\n    tarvelId\n    name\n    deliveryUrl\n    secretHint\n    status\n    createdAt\n    rotatedAt\n    lastDeliveryAt\n    lastRejectedAt\n    viewerCanManage\n    listeners {\n      id\n      kind\n      name\n      enabled\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "fe7c5fe704889a22c21db8f8e2878dab";

export default node;
