/**
 * @generated SignedSource<<3807bc58c8bd54137ecc2753ad518371>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type appRuntimeErrorsDismissMutation$variables = {
  appId: string;
};
export type appRuntimeErrorsDismissMutation$data = {
  readonly dismissAppRuntimeErrors: boolean;
};
export type appRuntimeErrorsDismissMutation = {
  response: appRuntimeErrorsDismissMutation$data;
  variables: appRuntimeErrorsDismissMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "appId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "appId",
        "variableName": "appId"
      }
    ],
    "kind": "ScalarField",
    "name": "dismissAppRuntimeErrors",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "appRuntimeErrorsDismissMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "appRuntimeErrorsDismissMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "abbc87713912668971769b0fbe257e97",
    "id": null,
    "metadata": {},
    "name": "appRuntimeErrorsDismissMutation",
    "operationKind": "mutation",
    "text": "mutation appRuntimeErrorsDismissMutation(\n  $appId: ID!\n) {\n  dismissAppRuntimeErrors(appId: $appId)\n}\n"
  }
};
})();

(node as any).hash = "f442af822132ebb386e5297a971fbb7d";

export default node;
