/**
 * @generated SignedSource<<31d5877693fa2336f4f48516e937eea3>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelShareSurfaceOperationsGrantsChangedSubscription$variables = {
  tarvelId: string;
};
export type tarvelShareSurfaceOperationsGrantsChangedSubscription$data = {
  readonly tarvelShareGrantsChanged: {
    readonly changedAt: string;
    readonly tarvelId: string;
  };
};
export type tarvelShareSurfaceOperationsGrantsChangedSubscription = {
  response: tarvelShareSurfaceOperationsGrantsChangedSubscription$data;
  variables: tarvelShareSurfaceOperationsGrantsChangedSubscription$variables;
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
    "name": "tarvelShareGrantsChanged",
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
    "name": "tarvelShareSurfaceOperationsGrantsChangedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelShareSurfaceOperationsGrantsChangedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "846d0ed8d4b07231dcdc19fe417bc868",
    "id": null,
    "metadata": {},
    "name": "tarvelShareSurfaceOperationsGrantsChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription tarvelShareSurfaceOperationsGrantsChangedSubscription(\n  $tarvelId: ID!\n) {\n  tarvelShareGrantsChanged(tarvelId: $tarvelId) {\n    tarvelId\n    changedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "6b9f1f00d3333daa751511cadb3d5f37";

export default node;
