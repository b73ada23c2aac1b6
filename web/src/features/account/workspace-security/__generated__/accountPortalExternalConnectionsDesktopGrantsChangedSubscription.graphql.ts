/**
 * @generated SignedSource<<414d8441cbfacf1cba324051b02df05d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalExternalConnectionsDesktopGrantsChangedSubscription$variables = {
  tarvelId: string;
};
export type accountPortalExternalConnectionsDesktopGrantsChangedSubscription$data = {
  readonly sharedTarvelGrantsChanged: {
    readonly changedAt: string;
  };
};
export type accountPortalExternalConnectionsDesktopGrantsChangedSubscription = {
  response: accountPortalExternalConnectionsDesktopGrantsChangedSubscription$data;
  variables: accountPortalExternalConnectionsDesktopGrantsChangedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "ExternalConnectionsSignal",
    "kind": "LinkedField",
    "name": "sharedTarvelGrantsChanged",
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
    "name": "accountPortalExternalConnectionsDesktopGrantsChangedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountPortalExternalConnectionsDesktopGrantsChangedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "08974fef4d757ad4db039a60fae4dd8b",
    "id": null,
    "metadata": {},
    "name": "accountPortalExternalConnectionsDesktopGrantsChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription accountPortalExternalConnectionsDesktopGrantsChangedSubscription(\n  $tarvelId: ID!\n) {\n  sharedTarvelGrantsChanged(tarvelId: $tarvelId) {\n    changedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "39d947b0058730edc8f87a80b1925111";

export default node;
