/**
 * @generated SignedSource<<081244623362f0b091be08efe6c6dc21>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type settingsRevokeAllMCPSessionsMutation$variables = Record<PropertyKey, never>;
export type settingsRevokeAllMCPSessionsMutation$data = {
  readonly revokeAllMcpSessions: number;
};
export type settingsRevokeAllMCPSessionsMutation = {
  response: settingsRevokeAllMCPSessionsMutation$data;
  variables: settingsRevokeAllMCPSessionsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "revokeAllMcpSessions",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "settingsRevokeAllMCPSessionsMutation",
    "selections": (v0/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "settingsRevokeAllMCPSessionsMutation",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "5926e92f5661815fd90fe66007794d06",
    "id": null,
    "metadata": {},
    "name": "settingsRevokeAllMCPSessionsMutation",
    "operationKind": "mutation",
    "text": "mutation settingsRevokeAllMCPSessionsMutation {\n  revokeAllMcpSessions\n}\n"
  }
};
})();

(node as any).hash = "a8a6da9abfe93c3660acef6fb7e79552";

export default node;
