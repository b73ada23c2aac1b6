/**
 * @generated SignedSource<<306f4ee07cc414d3c5a34c70906e5f8b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useWorkspaceSwitcherSwitchMutation$variables = {
  accountId: string;
};
export type useWorkspaceSwitcherSwitchMutation$data = {
  readonly switchWorkspace: {
    readonly error: string | null | undefined;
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
export type useWorkspaceSwitcherSwitchMutation = {
  response: useWorkspaceSwitcherSwitchMutation$data;
  variables: useWorkspaceSwitcherSwitchMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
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
        "name": "accountId",
        "variableName": "accountId"
      }
    ],
    "concreteType": "LoginOutcome",
    "kind": "LinkedField",
    "name": "switchWorkspace",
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
        "concreteType": "User",
        "kind": "LinkedField",
        "name": "user",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "concreteType": "Account",
            "kind": "LinkedField",
            "name": "account",
            "plural": false,
            "selections": [
              (v1/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "workspace",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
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
    "name": "useWorkspaceSwitcherSwitchMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useWorkspaceSwitcherSwitchMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "e1a67ddd350d899fec25a40445f3225a",
    "id": null,
    "metadata": {},
    "name": "useWorkspaceSwitcherSwitchMutation",
    "operationKind": "mutation",
    "text": "mutation useWorkspaceSwitcherSwitchMutation(\n  $accountId: ID!\n) {\n  switchWorkspace(accountId: $accountId) {\n    status\n    success\n    token\n    error\n    user {\n      id\n      account {\n        id\n        workspace\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "ede1e83ab22837d877f65c2d25f1714b";

export default node;
