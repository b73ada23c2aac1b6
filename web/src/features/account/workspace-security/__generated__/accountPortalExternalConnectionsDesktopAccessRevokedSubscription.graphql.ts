/**
 * @generated SignedSource<<7ab986d616193b1afd906b846218b1a2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalExternalConnectionsDesktopAccessRevokedSubscription$variables = {
  accountId: string;
};
export type accountPortalExternalConnectionsDesktopAccessRevokedSubscription$data = {
  readonly externalConnectionsAccessRevoked: {
    readonly changedAt: string;
  };
};
export type accountPortalExternalConnectionsDesktopAccessRevokedSubscription = {
  response: accountPortalExternalConnectionsDesktopAccessRevokedSubscription$data;
  variables: accountPortalExternalConnectionsDesktopAccessRevokedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      }
    ],
    "concreteType": "ExternalConnectionsSignal",
    "kind": "LinkedField",
    "name": "externalConnectionsAccessRevoked",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "changedAt",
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
    "name": "accountPortalExternalConnectionsDesktopAccessRevokedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountPortalExternalConnectionsDesktopAccessRevokedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b482fc9efcf61b38a7d4f20db885046d",
    "id": null,
    "metadata": {},
    "name": "accountPortalExternalConnectionsDesktopAccessRevokedSubscription",
    "operationKind": "subscription",
    "text": "subscription accountPortalExternalConnectionsDesktopAccessRevokedSubscription(\n  $accountId: ID!\n) {\n  externalConnectionsAccessRevoked(accountId: $accountId) {\n    changedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "ee9f0a80d2d3baeb12e1be673efb3952";

export default node;
