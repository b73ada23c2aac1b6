/**
 * @generated SignedSource<<59c1afaf194edddb356cb52d776d26ed>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalSecurityPreviewDesktopQuery$variables = {
  accountId: string;
  allowedMethods: ReadonlyArray<string>;
};
export type accountPortalSecurityPreviewDesktopQuery$data = {
  readonly accountSecurityPolicyPreview: {
    readonly adminsWhoCanSignIn: ReadonlyArray<string>;
    readonly adminsWithoutAllowedMethod: ReadonlyArray<string>;
    readonly allowedMethods: ReadonlyArray<string>;
    readonly usersWithoutAllowedMethod: ReadonlyArray<string>;
  };
};
export type accountPortalSecurityPreviewDesktopQuery = {
  response: accountPortalSecurityPreviewDesktopQuery$data;
  variables: accountPortalSecurityPreviewDesktopQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "allowedMethods"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      },
      {
        "kind": "Variable",
        "name": "allowedMethods",
        "variableName": "allowedMethods"
      }
    ],
    "concreteType": "SecurityPolicyPreview",
    "kind": "LinkedField",
    "name": "accountSecurityPolicyPreview",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "allowedMethods",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "usersWithoutAllowedMethod",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "adminsWithoutAllowedMethod",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "adminsWhoCanSignIn",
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
    "name": "accountPortalSecurityPreviewDesktopQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountPortalSecurityPreviewDesktopQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ed6230a7fd302d6f18599585a07060e6",
    "id": null,
    "metadata": {},
    "name": "accountPortalSecurityPreviewDesktopQuery",
    "operationKind": "query",
    "text": "query accountPortalSecurityPreviewDesktopQuery(\n  $accountId: ID!\n  $allowedMethods: [String!]!\n) {\n  accountSecurityPolicyPreview(accountId: $accountId, allowedMethods: $allowedMethods) {\n    allowedMethods\n    usersWithoutAllowedMethod\n    adminsWithoutAllowedMethod\n    adminsWhoCanSignIn\n  }\n}\n"
  }
};
})();

(node as any).hash = "3a6bd1d887c030e289cdaf38f83e76b6";

export default node;
