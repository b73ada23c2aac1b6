/**
 * @generated SignedSource<<1f37bae2024bb0f3929c8defa98f614c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type LoginInput = {
  authMethod?: string | null | undefined;
  email: string;
  password: string;
  workspace?: string | null | undefined;
};
export type AuthContextLoginMutation$variables = {
  input: LoginInput;
};
export type AuthContextLoginMutation$data = {
  readonly login: {
    readonly error: string | null | undefined;
    readonly success: boolean;
    readonly token: string | null | undefined;
  };
};
export type AuthContextLoginMutation = {
  response: AuthContextLoginMutation$data;
  variables: AuthContextLoginMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "AuthResult",
    "kind": "LinkedField",
    "name": "login",
    "plural": false,
    "selections": [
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
    "name": "AuthContextLoginMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "AuthContextLoginMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "11c9d2902b210f4f9a2e34536db6a367",
    "id": null,
    "metadata": {},
    "name": "AuthContextLoginMutation",
    "operationKind": "mutation",
    "text": "mutation AuthContextLoginMutation(\n  $input: LoginInput!\n) {\n  login(input: $input) {\n    success\n    token\n    error\n  }\n}\n"
  }
};
})();

(node as any).hash = "4759b24b7287a90607038843ed5fc917";

export default node;
