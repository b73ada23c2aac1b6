/**
 * @generated SignedSource<<f6c6b350cbf493f6b42e9897fccd0752>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateAccountFromAuthenticationAttemptInput = {
  authenticationAttemptToken: string;
  businessName?: string | null | undefined;
  nativeSignInProof?: NativeSignInProofInput | null | undefined;
  role?: string | null | undefined;
  workspace: string;
};
export type NativeSignInProofInput = {
  codeVerifier: string;
  state: string;
};
export type AuthContextCreateAccountFromAuthenticationAttemptMutation$variables = {
  input: CreateAccountFromAuthenticationAttemptInput;
};
export type AuthContextCreateAccountFromAuthenticationAttemptMutation$data = {
  readonly createAccountFromAuthenticationAttempt: {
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
  };
};
export type AuthContextCreateAccountFromAuthenticationAttemptMutation = {
  response: AuthContextCreateAccountFromAuthenticationAttemptMutation$data;
  variables: AuthContextCreateAccountFromAuthenticationAttemptMutation$variables;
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
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "workspace",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "LoginOutcome",
    "kind": "LinkedField",
    "name": "createAccountFromAuthenticationAttempt",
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
              (v2/*:: as any*/),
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
    "name": "AuthContextCreateAccountFromAuthenticationAttemptMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "AuthContextCreateAccountFromAuthenticationAttemptMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "fb6bf5fa8f635413dd5365c439b27cef",
    "id": null,
    "metadata": {},
    "name": "AuthContextCreateAccountFromAuthenticationAttemptMutation",
    "operationKind": "mutation",
    "text": "mutation AuthContextCreateAccountFromAuthenticationAttemptMutation(\n  $input: CreateAccountFromAuthenticationAttemptInput!\n) {\n  createAccountFromAuthenticationAttempt(input: $input) {\n    status\n    success\n    token\n    error\n    authenticationAttemptToken\n    accounts {\n      id\n      kind\n      workspace\n      businessName\n      logoUrl\n    }\n    profile {\n      email\n      displayName\n    }\n    user {\n      account {\n        workspace\n        id\n      }\n      id\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "88a59286c72f9954f7215cdf2b60fe4c";

export default node;
