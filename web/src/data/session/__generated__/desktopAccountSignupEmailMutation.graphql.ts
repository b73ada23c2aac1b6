/**
 * @generated SignedSource<<c8f7c9c5188cdf8def893d9ca39c9dab>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateAccountWithPasswordInput = {
  businessName?: string | null | undefined;
  email: string;
  firstName?: string | null | undefined;
  lastName?: string | null | undefined;
  password: string;
  returnTo?: string | null | undefined;
  role?: string | null | undefined;
  source?: string | null | undefined;
  workspace: string;
};
export type desktopAccountSignupEmailMutation$variables = {
  input: CreateAccountWithPasswordInput;
};
export type desktopAccountSignupEmailMutation$data = {
  readonly createAccountWithPassword: {
    readonly accepted: boolean;
    readonly message: string | null | undefined;
  };
};
export type desktopAccountSignupEmailMutation = {
  response: desktopAccountSignupEmailMutation$data;
  variables: desktopAccountSignupEmailMutation$variables;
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
    "concreteType": "CreateAccountWithPasswordResult",
    "kind": "LinkedField",
    "name": "createAccountWithPassword",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "accepted",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "message",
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
    "name": "desktopAccountSignupEmailMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "desktopAccountSignupEmailMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b251394dd8f75faeb0c99bed6274e439",
    "id": null,
    "metadata": {},
    "name": "desktopAccountSignupEmailMutation",
    "operationKind": "mutation",
    "text": "mutation desktopAccountSignupEmailMutation(\n  $input: CreateAccountWithPasswordInput!\n) {\n  createAccountWithPassword(input: $input) {\n    accepted\n    message\n  }\n}\n"
  }
};
})();

(node as any).hash = "012977e91ecf49bbdbd733b2f87c5194";

export default node;
