/**
 * @generated SignedSource<<60a6ae31089152712341eaf8c348af12>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type settingsDisconnectGoogleProductMutation$variables = {
  grantId: string;
};
export type settingsDisconnectGoogleProductMutation$data = {
  readonly disconnectViewerGoogleProductGrant: boolean;
};
export type settingsDisconnectGoogleProductMutation = {
  response: settingsDisconnectGoogleProductMutation$data;
  variables: settingsDisconnectGoogleProductMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "grantId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "grantId",
        "variableName": "grantId"
      }
    ],
    "kind": "ScalarField",
    "name": "disconnectViewerGoogleProductGrant",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "settingsDisconnectGoogleProductMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "settingsDisconnectGoogleProductMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "8d4e95eeadc0c658f79bccf505f8bd2f",
    "id": null,
    "metadata": {},
    "name": "settingsDisconnectGoogleProductMutation",
    "operationKind": "mutation",
    "text": "mutation settingsDisconnectGoogleProductMutation(\n  $grantId: ID!\n) {\n  disconnectViewerGoogleProductGrant(grantId: $grantId)\n}\n"
  }
};
})();

(node as any).hash = "38d64f2c61703f3c105d5db92dec7c34";

export default node;
