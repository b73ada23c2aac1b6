/**
 * @generated SignedSource<<0d0fad4f5f32d8c1158d38d761cef3ba>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelGoogleOperationsRevokeGrantMutation$variables = {
  grantId: string;
};
export type tarvelGoogleOperationsRevokeGrantMutation$data = {
  readonly revokeTarvelGoogleGrant: string;
};
export type tarvelGoogleOperationsRevokeGrantMutation = {
  response: tarvelGoogleOperationsRevokeGrantMutation$data;
  variables: tarvelGoogleOperationsRevokeGrantMutation$variables;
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
    "name": "revokeTarvelGoogleGrant",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelGoogleOperationsRevokeGrantMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelGoogleOperationsRevokeGrantMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "f4b0bd219c444902625367e04a733b16",
    "id": null,
    "metadata": {},
    "name": "tarvelGoogleOperationsRevokeGrantMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelGoogleOperationsRevokeGrantMutation(\n  $grantId: ID!\n) {\n  revokeTarvelGoogleGrant(grantId: $grantId)\n}\n"
  }
};
})();

(node as any).hash = "75df2afdd3afb115d3bcd5c5ee00648f";

export default node;
