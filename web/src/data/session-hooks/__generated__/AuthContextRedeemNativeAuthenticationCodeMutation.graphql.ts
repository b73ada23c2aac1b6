/**
 * @generated SignedSource<<23d77f2bb7cb4efe1b9ebab8d616debc>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type RedeemNativeAuthenticationCodeInput = {
  code: string;
  nativeSignInProof?: NativeSignInProofInput | null | undefined;
  navigationOnly?: boolean | null | undefined;
};
export type NativeSignInProofInput = {
  codeVerifier: string;
  state: string;
};
export type AuthContextRedeemNativeAuthenticationCodeMutation$variables = {
  input: RedeemNativeAuthenticationCodeInput;
};
export type AuthContextRedeemNativeAuthenticationCodeMutation$data = {
  readonly redeemNativeAuthenticationCode: {
    readonly authenticationAttemptToken: string | null | undefined;
    readonly error: string | null | undefined;
    readonly returnTo: string | null | undefined;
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
  };
};
export type AuthContextRedeemNativeAuthenticationCodeMutation = {
  response: AuthContextRedeemNativeAuthenticationCodeMutation$data;
  variables: AuthContextRedeemNativeAuthenticationCodeMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "NativeAuthenticationCodeOutcome",
    "kind": "LinkedField",
    "name": "redeemNativeAuthenticationCode",
    "plural": false,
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
        "name": "returnTo",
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
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "workspace",
                "storageKey": null
              },
              (v1/*:: as any*/)
            ],
            "storageKey": null
          },
          (v1/*:: as any*/)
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
    "name": "AuthContextRedeemNativeAuthenticationCodeMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "AuthContextRedeemNativeAuthenticationCodeMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "0034de30006e6075594a5c1c5f954e3f",
    "id": null,
    "metadata": {},
    "name": "AuthContextRedeemNativeAuthenticationCodeMutation",
    "operationKind": "mutation",
    "text": "mutation AuthContextRedeemNativeAuthenticationCodeMutation(\n  $input: RedeemNativeAuthenticationCodeInput!\n) {\n  redeemNativeAuthenticationCode(input: $input) {\n    status\n    success\n    token\n    returnTo\n    error\n    authenticationAttemptToken\n    user {\n      account {\n        workspace\n        id\n      }\n      id\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "f2fac4363a14ba99e82da721784a0575";

export default node;
