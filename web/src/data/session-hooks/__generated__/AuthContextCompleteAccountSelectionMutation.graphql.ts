/**
 * @generated SignedSource<<fea3b1cf7f3600bd9577a3649359ad90>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CompleteAccountSelectionInput = {
  authenticationAttemptToken: string;
  nativeSignInProof?: NativeSignInProofInput | null | undefined;
  selectedAccountId: string;
};
export type NativeSignInProofInput = {
  codeVerifier: string;
  state: string;
};
export type AuthContextCompleteAccountSelectionMutation$variables = {
  input: CompleteAccountSelectionInput;
};
export type AuthContextCompleteAccountSelectionMutation$data = {
  readonly completeAccountSelection: {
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
export type AuthContextCompleteAccountSelectionMutation = {
  response: AuthContextCompleteAccountSelectionMutation$data;
  variables: AuthContextCompleteAccountSelectionMutation$variables;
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
    "name": "completeAccountSelection",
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
    "name": "AuthContextCompleteAccountSelectionMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "AuthContextCompleteAccountSelectionMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "3d64c48e5ca589eb53df37775b71c9d5",
    "id": null,
    "metadata": {},
    "name": "AuthContextCompleteAccountSelectionMutation",
    "operationKind": "mutation",
    "text": "mutation AuthContextCompleteAccountSelectionMutation(\n  $input: CompleteAccountSelectionInput!\n) {\n  completeAccountSelection(input: $input) {\n    status\n    success\n    token\n    error\n    authenticationAttemptToken\n    accounts {\n      id\n      kind\n      workspace\n      businessName\n      logoUrl\n    }\n    profile {\n      email\n      displayName\n    }\n    user {\n      account {\n        workspace\n        id\n      }\n      id\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "e77217ec34af80682ef21c04ab97baf1";

export default node;
