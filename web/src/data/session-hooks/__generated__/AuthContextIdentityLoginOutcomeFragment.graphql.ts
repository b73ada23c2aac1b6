/**
 * @generated SignedSource<<8f1478dcda0bbb7f99a3bdedf24cf824>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type AuthContextIdentityLoginOutcomeFragment$data = {
  readonly accounts: ReadonlyArray<{
    readonly businessName: string | null | undefined;
    readonly id: string;
    readonly kind: string | null | undefined;
    readonly logoUrl: string | null | undefined;
    readonly workspace: string | null | undefined;
  }> | null | undefined;
  readonly authenticationAttemptToken: string | null | undefined;
  readonly error: string | null | undefined;
  readonly profile: {
    readonly displayName: string | null | undefined;
    readonly email: string | null | undefined;
  } | null | undefined;
  readonly status: string | null | undefined;
  readonly success: boolean | null | undefined;
  readonly token: string | null | undefined;
  readonly user: {
    readonly account: {
      readonly id: string;
      readonly workspace: string | null | undefined;
    } | null | undefined;
    readonly id: string;
  } | null | undefined;
  readonly " $fragmentType": "AuthContextIdentityLoginOutcomeFragment";
};
export type AuthContextIdentityLoginOutcomeFragment$key = {
  readonly " $data"?: AuthContextIdentityLoginOutcomeFragment$data;
  readonly " $fragmentSpreads": FragmentRefs<"AuthContextIdentityLoginOutcomeFragment">;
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
  "name": "workspace",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "AuthContextIdentityLoginOutcomeFragment",
  "selections": [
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
      "name": "success",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "token",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "error",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "authenticationAttemptToken",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "LoginAccountOption",
      "kind": "LinkedField",
      "name": "accounts",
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
          "name": "businessName",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "logoUrl",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "LoginProviderProfile",
      "kind": "LinkedField",
      "name": "profile",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "email",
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
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "User",
      "kind": "LinkedField",
      "name": "user",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "concreteType": "Account",
          "kind": "LinkedField",
          "name": "account",
          "plural": false,
          "selections": [
            (v1/*:: as any*/),
            (v0/*:: as any*/)
          ],
          "storageKey": null
        },
        (v0/*:: as any*/)
      ],
      "storageKey": null
    }
  ],
  "type": "LoginOutcome",
  "abstractKey": null
};
})();

(node as any).hash = "9810fc47388f849035a34de14b1bd57a";

export default node;
