/**
 * @generated SignedSource<<403938bf03a9aff94852d772d8d7a7e7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type tarvelAdapterSecretsOperationsSlotFields$data = {
  readonly adapterId: string;
  readonly adapterTitle: string;
  readonly approvedVersion: number | null | undefined;
  readonly destinations: ReadonlyArray<string>;
  readonly id: string;
  readonly kind: string;
  readonly lastError: string | null | undefined;
  readonly pendingVersion: number | null | undefined;
  readonly setAt: string | null | undefined;
  readonly setByName: string | null | undefined;
  readonly signInCommand: string | null | undefined;
  readonly slotName: string;
  readonly state: string;
  readonly " $fragmentType": "tarvelAdapterSecretsOperationsSlotFields";
};
export type tarvelAdapterSecretsOperationsSlotFields$key = {
  readonly " $data"?: tarvelAdapterSecretsOperationsSlotFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelAdapterSecretsOperationsSlotFields">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "tarvelAdapterSecretsOperationsSlotFields",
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
      "name": "adapterId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "adapterTitle",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "slotName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "kind",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "state",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "lastError",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "setByName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "setAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "destinations",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "approvedVersion",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "pendingVersion",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "signInCommand",
      "storageKey": null
    }
  ],
  "type": "AdapterSecretSlot",
  "abstractKey": null
};

(node as any).hash = "30721c8067b193cdb31763f1ca0c8baa";

export default node;
