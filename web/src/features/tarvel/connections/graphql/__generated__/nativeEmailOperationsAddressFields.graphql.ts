/**
 * @generated SignedSource<<0bd511fcd91a1d7d01393cc9b3997381>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type nativeEmailOperationsAddressFields$data = {
  readonly address: string;
  readonly createdAt: string;
  readonly displayName: string | null | undefined;
  readonly id: string;
  readonly localPart: string;
  readonly status: string;
  readonly tarvelId: string;
  readonly " $fragmentType": "nativeEmailOperationsAddressFields";
};
export type nativeEmailOperationsAddressFields$key = {
  readonly " $data"?: nativeEmailOperationsAddressFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"nativeEmailOperationsAddressFields">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "nativeEmailOperationsAddressFields",
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "id",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "tarvelId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "localPart",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "address",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "displayName",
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
    }
  ],
  "type": "TarvelEmailAddress",
  "abstractKey": null
};

(node as any).hash = "4b7d74026fcd0b4015eb380918e21074";

export default node;
