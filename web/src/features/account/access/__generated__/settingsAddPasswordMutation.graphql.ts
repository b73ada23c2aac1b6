/**
 * @generated SignedSource<<f01959dfabcd0a55702778429cec18de>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type AddPasswordInput = {
  newPassword: string;
};
export type settingsAddPasswordMutation$variables = {
  input: AddPasswordInput;
};
export type settingsAddPasswordMutation$data = {
  readonly addPassword: boolean;
};
export type settingsAddPasswordMutation = {
  response: settingsAddPasswordMutation$data;
  variables: settingsAddPasswordMutation$variables;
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
    "kind": "ScalarField",
    "name": "addPassword",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "settingsAddPasswordMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "settingsAddPasswordMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ed7f14d4d510dd49fc08c5f06c1ec974",
    "id": null,
    "metadata": {},
    "name": "settingsAddPasswordMutation",
    "operationKind": "mutation",
    "text": "mutation settingsAddPasswordMutation(\n  $input: AddPasswordInput!\n) {\n  addPassword(input: $input)\n}\n"
  }
};
})();

(node as any).hash = "39ff14c6b53448ff04c070eb39acb231";

export default node;
