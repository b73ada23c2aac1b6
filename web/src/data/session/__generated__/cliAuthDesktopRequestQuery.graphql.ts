/**
 * @generated SignedSource<<edbedddfebb525546ad019841bf6c8ba>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type cliAuthDesktopRequestQuery$variables = {
  userCode: string;
};
export type cliAuthDesktopRequestQuery$data = {
  readonly cliDeviceAuthorization: {
    readonly consentCatalogDigest: string | null | undefined;
    readonly installationName: string | null | undefined;
    readonly installationPlatform: string | null | undefined;
    readonly status: string;
    readonly userCode: string;
  } | null | undefined;
};
export type cliAuthDesktopRequestQuery = {
  response: cliAuthDesktopRequestQuery$data;
  variables: cliAuthDesktopRequestQuery$variables;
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
        "name": "installationName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "installationPlatform",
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
    "name": "cliAuthDesktopRequestQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "cliAuthDesktopRequestQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "9acb0e805d2212de0faa088af38bb4a1",
    "id": null,
    "metadata": {},
    "name": "cliAuthDesktopRequestQuery",
    "operationKind": "query",
    "text": "query cliAuthDesktopRequestQuery(\n  $userCode: String!\n) {\n  cliDeviceAuthorization(userCode: $userCode) {\n    userCode\n    status\n    installationName\n    installationPlatform\n    consentCatalogDigest\n  }\n}\n"
  }
};
})();

(node as any).hash = "c0c90155afa7d551c3eefc741b61db31";

export default node;
