/**
 * @generated SignedSource<<136bff0f2617f99ba035b056d5aea32d>>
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
export type useTerminalCliSignInApproveMutation$variables = {
  input: ApproveCliDeviceAuthorizationInput;
};
export type useTerminalCliSignInApproveMutation$data = {
  readonly approveCliDeviceAuthorization: {
    readonly status: string;
    readonly userCode: string;
  };
};
export type useTerminalCliSignInApproveMutation = {
  response: useTerminalCliSignInApproveMutation$data;
  variables: useTerminalCliSignInApproveMutation$variables;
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
    "name": "useTerminalCliSignInApproveMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTerminalCliSignInApproveMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "3df6128756e8ffaab9fb2731ba0b4224",
    "id": null,
    "metadata": {},
    "name": "useTerminalCliSignInApproveMutation",
    "operationKind": "mutation",
    "text": "mutation useTerminalCliSignInApproveMutation(\n  $input: ApproveCliDeviceAuthorizationInput!\n) {\n  approveCliDeviceAuthorization(input: $input) {\n    userCode\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "183a6283a11c98ad9f5b841fc4875f92";

export default node;
