/**
 * @generated SignedSource<<56a1ca95b23e19be5f5ec4a0073c6fa7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type accountPortalSecurityGoogleFields$data = {
  readonly accountId: string;
  readonly authorizedAdminEmail: string | null | undefined;
  readonly connectionId: string;
  readonly directoryHealth: string;
  readonly displayName: string | null | undefined;
  readonly hostedDomain: string | null | undefined;
  readonly jitEnabled: boolean;
  readonly setupStatus: string;
  readonly " $fragmentType": "accountPortalSecurityGoogleFields";
};
export type accountPortalSecurityGoogleFields$key = {
  readonly " $data"?: accountPortalSecurityGoogleFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"accountPortalSecurityGoogleFields">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "accountPortalSecurityGoogleFields",
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "connectionId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "accountId",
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
      "name": "setupStatus",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "directoryHealth",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "jitEnabled",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "hostedDomain",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "authorizedAdminEmail",
      "storageKey": null
    }
  ],
  "type": "GoogleWorkspaceManagement",
  "abstractKey": null
};

(node as any).hash = "847e7df3544bbc124283f077233b8a5e";

export default node;
