/**
 * @generated SignedSource<<3f99ef710b2bb43b68da1aacbc95d352>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type settingsRevokeDesktopAuthSessionMutation$variables = {
  id: string;
};
export type settingsRevokeDesktopAuthSessionMutation$data = {
  readonly revokeDesktopAuthSession: boolean;
};
export type settingsRevokeDesktopAuthSessionMutation = {
  response: settingsRevokeDesktopAuthSessionMutation$data;
  variables: settingsRevokeDesktopAuthSessionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "kind": "ScalarField",
    "name": "revokeDesktopAuthSession",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "settingsRevokeDesktopAuthSessionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "settingsRevokeDesktopAuthSessionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "258c6e3cf11d26ec77e54b893138373d",
    "id": null,
    "metadata": {},
    "name": "settingsRevokeDesktopAuthSessionMutation",
    "operationKind": "mutation",
    "text": "mutation settingsRevokeDesktopAuthSessionMutation(\n  $id: ID!\n) {\n  revokeDesktopAuthSession(id: $id)\n}\n"
  }
};
})();

(node as any).hash = "15c225e5c1a93d4adba4e2a1c23e66e8";

export default node;
