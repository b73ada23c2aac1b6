/**
 * @generated SignedSource<<ca719bd475b7ca3a3fc12c14ffa17808>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type ApproveCliDeviceAuthorizationInput = {
  consentCatalogDigest?: string | null | undefined;
  userCode: string;
};
export type cliAuthDesktopApproveMutation$variables = {
  input: ApproveCliDeviceAuthorizationInput;
};
export type cliAuthDesktopApproveMutation$data = {
  readonly approveCliDeviceAuthorization: {
    readonly status: string;
    readonly userCode: string;
  };
};
export type cliAuthDesktopApproveMutation = {
  response: cliAuthDesktopApproveMutation$data;
  variables: cliAuthDesktopApproveMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "CliDeviceAuthorization",
    "kind": "LinkedField",
    "name": "approveCliDeviceAuthorization",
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
    "name": "cliAuthDesktopApproveMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "cliAuthDesktopApproveMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5b5a8846af58066bdb4c78dcef6f08ef",
    "id": null,
    "metadata": {},
    "name": "cliAuthDesktopApproveMutation",
    "operationKind": "mutation",
    "text": "mutation cliAuthDesktopApproveMutation(\n  $input: ApproveCliDeviceAuthorizationInput!\n) {\n  approveCliDeviceAuthorization(input: $input) {\n    userCode\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "497b718f5777d8be82195978b13b17e8";

export default node;
