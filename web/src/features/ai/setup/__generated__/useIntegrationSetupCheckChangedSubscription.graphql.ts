/**
 * @generated SignedSource<<96f2ad9dca16dc2078c9b802946702bf>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useIntegrationSetupCheckChangedSubscription$variables = {
  checkId: string;
};
export type useIntegrationSetupCheckChangedSubscription$data = {
  readonly integrationSetupCheckChanged: {
    readonly checkId: string;
  };
};
export type useIntegrationSetupCheckChangedSubscription = {
  response: useIntegrationSetupCheckChangedSubscription$data;
  variables: useIntegrationSetupCheckChangedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "checkId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "checkId",
        "variableName": "checkId"
      }
    ],
    "concreteType": "IntegrationSetupCheck",
    "kind": "LinkedField",
    "name": "integrationSetupCheckChanged",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "checkId",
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
    "name": "useIntegrationSetupCheckChangedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useIntegrationSetupCheckChangedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "e026489105fac29368e5551d35e75d43",
    "id": null,
    "metadata": {},
    "name": "useIntegrationSetupCheckChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription useIntegrationSetupCheckChangedSubscription(\n  $checkId: ID!\n) {\n  integrationSetupCheckChanged(checkId: $checkId) {\n    checkId\n  }\n}\n"
  }
};
})();

(node as any).hash = "4040571283c39ba63db134fb8de58eed";

export default node;
