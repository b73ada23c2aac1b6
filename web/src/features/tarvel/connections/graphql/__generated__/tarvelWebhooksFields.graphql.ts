/**
 * @generated SignedSource<<6a2ad63352f02635024d117c42374a0e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type tarvelWebhooksFields$data = {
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
  readonly " $fragmentType": "tarvelWebhooksFields";
};
export type tarvelWebhooksFields$key = {
  readonly " $data"?: tarvelWebhooksFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelWebhooksFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "tarvelWebhooksFields",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "tarvelId",
      "storageKey": null
    },
    (v1/*:: as any*/),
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
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "kind",
          "storageKey": null
        },
        (v1/*:: as any*/),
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
  "type": "TarvelWebhook",
  "abstractKey": null
};
})();

(node as any).hash = "1ade99027157b59589585c747a39a7d3";

export default node;
