/**
 * @generated SignedSource<<2970d88f30e964697ba94b9982610db5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type ChangePasswordInput = {
  currentPassword: string;
  newPassword: string;
};
export type settingsChangePasswordMutation$variables = {
  input: ChangePasswordInput;
};
export type settingsChangePasswordMutation$data = {
  readonly changePassword: boolean;
};
export type settingsChangePasswordMutation = {
  response: settingsChangePasswordMutation$data;
  variables: settingsChangePasswordMutation$variables;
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
    "name": "changePassword",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "settingsChangePasswordMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "settingsChangePasswordMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "35d5ea17451a23301b9e535daed88b6d",
    "id": null,
    "metadata": {},
    "name": "settingsChangePasswordMutation",
    "operationKind": "mutation",
    "text": "mutation settingsChangePasswordMutation(\n  $input: ChangePasswordInput!\n) {\n  changePassword(input: $input)\n}\n"
  }
};
})();

(node as any).hash = "e2a8cf9196dd5be16ef6e144ef9345ed";

export default node;
