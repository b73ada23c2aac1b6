/**
 * @generated SignedSource<<87a9477d7da0d083c78486797b3809ee>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTerminalCliSignInRequestQuery$variables = {
  userCode: string;
};
export type useTerminalCliSignInRequestQuery$data = {
  readonly cliDeviceAuthorization: {
    readonly consentCatalogDigest: string | null | undefined;
    readonly status: string;
    readonly userCode: string;
  } | null | undefined;
};
export type useTerminalCliSignInRequestQuery = {
  response: useTerminalCliSignInRequestQuery$data;
  variables: useTerminalCliSignInRequestQuery$variables;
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
    "name": "cliDeviceAuthorization",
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "consentCatalogDigest",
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
    "name": "useTerminalCliSignInRequestQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTerminalCliSignInRequestQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "3026b0af6a3bcb08a88ca0ccc2ab2a99",
    "id": null,
    "metadata": {},
    "name": "useTerminalCliSignInRequestQuery",
    "operationKind": "query",
    "text": "query useTerminalCliSignInRequestQuery(\n  $userCode: String!\n) {\n  cliDeviceAuthorization(userCode: $userCode) {\n    userCode\n    status\n    consentCatalogDigest\n  }\n}\n"
  }
};
})();

(node as any).hash = "39ca53bd62437a0efff3e1ae4d064221";

export default node;
