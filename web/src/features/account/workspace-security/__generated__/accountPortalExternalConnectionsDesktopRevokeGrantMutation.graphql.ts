/**
 * @generated SignedSource<<9c57e1dc26cfe9aeee53de617240e1d8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalExternalConnectionsDesktopRevokeGrantMutation$variables = {
  partnerAccountId: string;
  tarvelId: string;
};
export type accountPortalExternalConnectionsDesktopRevokeGrantMutation$data = {
  readonly revokeSharedTarvelGrant: boolean;
};
export type accountPortalExternalConnectionsDesktopRevokeGrantMutation = {
  response: accountPortalExternalConnectionsDesktopRevokeGrantMutation$data;
  variables: accountPortalExternalConnectionsDesktopRevokeGrantMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "partnerAccountId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "partnerAccountId",
        "variableName": "partnerAccountId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "kind": "ScalarField",
    "name": "revokeSharedTarvelGrant",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "accountPortalExternalConnectionsDesktopRevokeGrantMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "accountPortalExternalConnectionsDesktopRevokeGrantMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "570124ec9853fc66e3ba22c90d2a941a",
    "id": null,
    "metadata": {},
    "name": "accountPortalExternalConnectionsDesktopRevokeGrantMutation",
    "operationKind": "mutation",
    "text": "mutation accountPortalExternalConnectionsDesktopRevokeGrantMutation(\n  $tarvelId: ID!\n  $partnerAccountId: ID!\n) {\n  revokeSharedTarvelGrant(tarvelId: $tarvelId, partnerAccountId: $partnerAccountId)\n}\n"
  }
};
})();

(node as any).hash = "022999d6b88407116c3f8e4cf7792939";

export default node;
