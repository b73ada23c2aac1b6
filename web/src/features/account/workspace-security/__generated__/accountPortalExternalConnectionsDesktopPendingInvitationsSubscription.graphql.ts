/**
 * @generated SignedSource<<dad41e76c3b729e7eac6b04080ba880c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalExternalConnectionsDesktopPendingInvitationsSubscription$variables = {
  accountId: string;
};
export type accountPortalExternalConnectionsDesktopPendingInvitationsSubscription$data = {
  readonly externalConnectionsPendingInvitations: {
    readonly changedAt: string;
  };
};
export type accountPortalExternalConnectionsDesktopPendingInvitationsSubscription = {
  response: accountPortalExternalConnectionsDesktopPendingInvitationsSubscription$data;
  variables: accountPortalExternalConnectionsDesktopPendingInvitationsSubscription$variables;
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
    "name": "externalConnectionsPendingInvitations",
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
    "name": "accountPortalExternalConnectionsDesktopPendingInvitationsSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountPortalExternalConnectionsDesktopPendingInvitationsSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "2b37961a1c011c32b9c54eaf8afbf646",
    "id": null,
    "metadata": {},
    "name": "accountPortalExternalConnectionsDesktopPendingInvitationsSubscription",
    "operationKind": "subscription",
    "text": "subscription accountPortalExternalConnectionsDesktopPendingInvitationsSubscription(\n  $accountId: ID!\n) {\n  externalConnectionsPendingInvitations(accountId: $accountId) {\n    changedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "c908138496e862f83d8b3b7290183726";

export default node;
