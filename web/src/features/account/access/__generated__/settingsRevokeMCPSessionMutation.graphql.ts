/**
 * @generated SignedSource<<a5e07908e783e30a7d5fd56a996ba4f9>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type settingsRevokeMCPSessionMutation$variables = {
  id: string;
};
export type settingsRevokeMCPSessionMutation$data = {
  readonly revokeMcpSession: boolean;
};
export type settingsRevokeMCPSessionMutation = {
  response: settingsRevokeMCPSessionMutation$data;
  variables: settingsRevokeMCPSessionMutation$variables;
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
    "name": "revokeMcpSession",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "settingsRevokeMCPSessionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "settingsRevokeMCPSessionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "697fb87d3e144282b1df846a4875c9d2",
    "id": null,
    "metadata": {},
    "name": "settingsRevokeMCPSessionMutation",
    "operationKind": "mutation",
    "text": "mutation settingsRevokeMCPSessionMutation(\n  $id: ID!\n) {\n  revokeMcpSession(id: $id)\n}\n"
  }
};
})();

(node as any).hash = "8f3d6c8655127d4ad25c66288b067869";

export default node;
