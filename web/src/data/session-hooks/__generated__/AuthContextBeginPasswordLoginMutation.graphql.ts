/**
 * @generated SignedSource<<97ed26d3f86722c9cde9bf66f322b9d1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type BeginPasswordLoginInput = {
  email: string;
  password: string;
  source?: string | null | undefined;
  workspace?: string | null | undefined;
};
export type AuthContextBeginPasswordLoginMutation$variables = {
  input: BeginPasswordLoginInput;
};
export type AuthContextBeginPasswordLoginMutation$data = {
  readonly beginPasswordLogin: {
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
export type AuthContextBeginPasswordLoginMutation = {
  response: AuthContextBeginPasswordLoginMutation$data;
  variables: AuthContextBeginPasswordLoginMutation$variables;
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
    "name": "beginPasswordLogin",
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
    "name": "AuthContextBeginPasswordLoginMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "AuthContextBeginPasswordLoginMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "6485ca41f2bcef62e1bb1fcc39cc2607",
    "id": null,
    "metadata": {},
    "name": "AuthContextBeginPasswordLoginMutation",
    "operationKind": "mutation",
    "text": "mutation AuthContextBeginPasswordLoginMutation(\n  $input: BeginPasswordLoginInput!\n) {\n  beginPasswordLogin(input: $input) {\n    status\n    success\n    token\n    error\n    authenticationAttemptToken\n    accounts {\n      id\n      kind\n      workspace\n      businessName\n      logoUrl\n    }\n    profile {\n      email\n      displayName\n    }\n    user {\n      account {\n        workspace\n        id\n      }\n      id\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "e1248bb961600b87f08117bb60889e18";

export default node;
