/**
 * @generated SignedSource<<a5d7b80f2d86275fcc0929aac4a98864>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerCliHealthForgetMutation$variables = {
  installationId: string;
};
export type useViewerCliHealthForgetMutation$data = {
  readonly forgetViewerCliInstallation: boolean;
};
export type useViewerCliHealthForgetMutation = {
  response: useViewerCliHealthForgetMutation$data;
  variables: useViewerCliHealthForgetMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "installationId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "installationId",
        "variableName": "installationId"
      }
    ],
    "kind": "ScalarField",
    "name": "forgetViewerCliInstallation",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useViewerCliHealthForgetMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useViewerCliHealthForgetMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b0380b4a0101dea6c124b652dba1c950",
    "id": null,
    "metadata": {},
    "name": "useViewerCliHealthForgetMutation",
    "operationKind": "mutation",
    "text": "mutation useViewerCliHealthForgetMutation(\n  $installationId: ID!\n) {\n  forgetViewerCliInstallation(installationId: $installationId)\n}\n"
  }
};
})();

(node as any).hash = "41c11ad3552a6d9c0ccf0ca902012ecb";

export default node;
