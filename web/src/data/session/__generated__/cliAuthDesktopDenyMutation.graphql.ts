/**
 * @generated SignedSource<<8e340a5fd2b839830c887436ac4f3006>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type cliAuthDesktopDenyMutation$variables = {
  userCode: string;
};
export type cliAuthDesktopDenyMutation$data = {
  readonly denyCliDeviceAuthorization: {
    readonly status: string;
    readonly userCode: string;
  };
};
export type cliAuthDesktopDenyMutation = {
  response: cliAuthDesktopDenyMutation$data;
  variables: cliAuthDesktopDenyMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "userCode"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "userCode",
        "variableName": "userCode"
      }
    ],
    "concreteType": "CliDeviceAuthorization",
    "kind": "LinkedField",
    "name": "denyCliDeviceAuthorization",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "userCode",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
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
    "name": "cliAuthDesktopDenyMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "cliAuthDesktopDenyMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "a0138b5785e45799605308244338eb13",
    "id": null,
    "metadata": {},
    "name": "cliAuthDesktopDenyMutation",
    "operationKind": "mutation",
    "text": "mutation cliAuthDesktopDenyMutation(\n  $userCode: String!\n) {\n  denyCliDeviceAuthorization(userCode: $userCode) {\n    userCode\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "11985382eb0dd9006ea720a0c79ffd9d";

export default node;
