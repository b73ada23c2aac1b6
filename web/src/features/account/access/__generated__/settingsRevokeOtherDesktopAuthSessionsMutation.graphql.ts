/**
 * @generated SignedSource<<eb93ebb7bfb1030ea5b1e6b180a49570>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type settingsRevokeOtherDesktopAuthSessionsMutation$variables = {
  currentSessionId: string;
};
export type settingsRevokeOtherDesktopAuthSessionsMutation$data = {
  readonly revokeOtherDesktopAuthSessions: number;
};
export type settingsRevokeOtherDesktopAuthSessionsMutation = {
  response: settingsRevokeOtherDesktopAuthSessionsMutation$data;
  variables: settingsRevokeOtherDesktopAuthSessionsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "currentSessionId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "currentSessionId",
        "variableName": "currentSessionId"
      }
    ],
    "kind": "ScalarField",
    "name": "revokeOtherDesktopAuthSessions",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "settingsRevokeOtherDesktopAuthSessionsMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "settingsRevokeOtherDesktopAuthSessionsMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "2bec77a20a5a5b7c29dacfea1707dbec",
    "id": null,
    "metadata": {},
    "name": "settingsRevokeOtherDesktopAuthSessionsMutation",
    "operationKind": "mutation",
    "text": "mutation settingsRevokeOtherDesktopAuthSessionsMutation(\n  $currentSessionId: ID!\n) {\n  revokeOtherDesktopAuthSessions(currentSessionId: $currentSessionId)\n}\n"
  }
};
})();

(node as any).hash = "bdd6ddb03b6fbc354fac395c5130a646";

export default node;
