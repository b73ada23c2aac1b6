/**
 * @generated SignedSource<<904462d9c37be49f0e34c71737bdc03b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription$variables = {
  tarvelId: string;
};
export type tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription$data = {
  readonly tarvelSharePendingInvitationsChanged: {
    readonly changedAt: string;
    readonly tarvelId: string;
  };
};
export type tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription = {
  response: tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription$data;
  variables: tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription$variables;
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
    "concreteType": "TarvelShareChange",
    "kind": "LinkedField",
    "name": "tarvelSharePendingInvitationsChanged",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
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
    "name": "tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "54d9cb3ac79a15be6466fa0dc4e886bf",
    "id": null,
    "metadata": {},
    "name": "tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription(\n  $tarvelId: ID!\n) {\n  tarvelSharePendingInvitationsChanged(tarvelId: $tarvelId) {\n    tarvelId\n    changedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "55285994803a378a4f1985cb16571982";

export default node;
