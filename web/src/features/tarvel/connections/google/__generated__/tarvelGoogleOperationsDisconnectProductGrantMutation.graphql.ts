/**
 * @generated SignedSource<<2e906e0fb10bd5153804d4236bfb051d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelGoogleOperationsDisconnectProductGrantMutation$variables = {
  grantId: string;
};
export type tarvelGoogleOperationsDisconnectProductGrantMutation$data = {
  readonly disconnectTarvelGoogleProductGrant: ReadonlyArray<string>;
};
export type tarvelGoogleOperationsDisconnectProductGrantMutation = {
  response: tarvelGoogleOperationsDisconnectProductGrantMutation$data;
  variables: tarvelGoogleOperationsDisconnectProductGrantMutation$variables;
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
    "name": "disconnectTarvelGoogleProductGrant",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelGoogleOperationsDisconnectProductGrantMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelGoogleOperationsDisconnectProductGrantMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "48a6eb34bf053937ea220f2688f57559",
    "id": null,
    "metadata": {},
    "name": "tarvelGoogleOperationsDisconnectProductGrantMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelGoogleOperationsDisconnectProductGrantMutation(\n  $grantId: ID!\n) {\n  disconnectTarvelGoogleProductGrant(grantId: $grantId)\n}\n"
  }
};
})();

(node as any).hash = "b9cb23fcfaedc69bcfa4a72f1cceda6f";

export default node;
