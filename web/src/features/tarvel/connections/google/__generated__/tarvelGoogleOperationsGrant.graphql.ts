/**
 * @generated SignedSource<<773c840be07f0cc3ef654bfc7ec9ebeb>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type tarvelGoogleOperationsGrant$data = {
  readonly accountEmail: string;
  readonly allowedWriteActions: ReadonlyArray<string>;
  readonly capabilities: ReadonlyArray<string>;
  readonly connectionId: string | null | undefined;
  readonly id: string;
  readonly items: ReadonlyArray<{
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly kind: string;
  }>;
  readonly product: string;
  readonly scope: string;
  readonly shareState: string;
  readonly state: string;
  readonly " $fragmentType": "tarvelGoogleOperationsGrant";
};
export type tarvelGoogleOperationsGrant$key = {
  readonly " $data"?: tarvelGoogleOperationsGrant$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelGoogleOperationsGrant">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "tarvelGoogleOperationsGrant",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "product",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "accountEmail",
      "storageKey": null
    },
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
      "name": "state",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "scope",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "shareState",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "capabilities",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "allowedWriteActions",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "GoogleGrantItem",
      "kind": "LinkedField",
      "name": "items",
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
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "displayName",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "GoogleGrant",
  "abstractKey": null
};
})();

(node as any).hash = "319e555a034c9bd103467ce6fe9f4d18";

export default node;
