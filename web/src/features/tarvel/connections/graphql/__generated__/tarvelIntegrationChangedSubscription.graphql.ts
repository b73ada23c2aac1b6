/**
 * @generated SignedSource<<c81d8841dbebb63d9938039d9441e738>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelIntegrationChangedSubscription$variables = {
  tarvelId: string;
};
export type tarvelIntegrationChangedSubscription$data = {
  readonly tarvelIntegrationChanged: {
    readonly changedAt: string;
    readonly kind: string;
    readonly tarvelId: string;
  };
};
export type tarvelIntegrationChangedSubscription = {
  response: tarvelIntegrationChangedSubscription$data;
  variables: tarvelIntegrationChangedSubscription$variables;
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
    "concreteType": "TarvelIntegrationChange",
    "kind": "LinkedField",
    "name": "tarvelIntegrationChanged",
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
        "name": "kind",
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
    "name": "tarvelIntegrationChangedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelIntegrationChangedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "f1cdfc44ce9f9975adc92bbf2c6eafa1",
    "id": null,
    "metadata": {},
    "name": "tarvelIntegrationChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription tarvelIntegrationChangedSubscription(\n  $tarvelId: ID!\n) {\n  tarvelIntegrationChanged(tarvelId: $tarvelId) {\n    tarvelId\n    kind\n    changedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "60c967b8922826f6312a408d90a3dcaa";

export default node;
