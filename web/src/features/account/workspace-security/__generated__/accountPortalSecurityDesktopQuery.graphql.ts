/**
 * @generated SignedSource<<dc16de25de91e77fa16df42e1d32cc67>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalSecurityDesktopQuery$variables = {
  accountId: string;
};
export type accountPortalSecurityDesktopQuery$data = {
  readonly accountSecurityPolicy: {
    readonly accountId: string;
    readonly allowedMethods: ReadonlyArray<string>;
    readonly configuredMethods: ReadonlyArray<string>;
    readonly createdAt: string | null | undefined;
    readonly googleWorkspace: {
      readonly accountId: string;
      readonly authorizedAdminEmail: string | null | undefined;
      readonly connectionId: string;
      readonly directoryHealth: string;
      readonly displayName: string | null | undefined;
      readonly hostedDomain: string | null | undefined;
      readonly jitEnabled: boolean;
      readonly setupStatus: string;
    } | null | undefined;
    readonly updatedAt: string | null | undefined;
    readonly updatedBy: string | null | undefined;
    readonly version: number;
  };
};
export type accountPortalSecurityDesktopQuery = {
  response: accountPortalSecurityDesktopQuery$data;
  variables: accountPortalSecurityDesktopQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "accountId",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      }
    ],
    "concreteType": "AccountSecurityPolicy",
    "kind": "LinkedField",
    "name": "accountSecurityPolicy",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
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
        "name": "configuredMethods",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "version",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "updatedBy",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "updatedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "GoogleWorkspaceManagement",
        "kind": "LinkedField",
        "name": "googleWorkspace",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "connectionId",
            "storageKey": null
          },
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "displayName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "setupStatus",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "directoryHealth",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "jitEnabled",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "hostedDomain",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "authorizedAdminEmail",
            "storageKey": null
          }
        ],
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
    "name": "accountPortalSecurityDesktopQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountPortalSecurityDesktopQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "658ef22f16cad8534b63575f1b94e921",
    "id": null,
    "metadata": {},
    "name": "accountPortalSecurityDesktopQuery",
    "operationKind": "query",
    "text": "query accountPortalSecurityDesktopQuery(\n  $accountId: ID!\n) {\n  accountSecurityPolicy(accountId: $accountId) {\n    accountId\n    allowedMethods\n    configuredMethods\n    version\n    updatedBy\n    createdAt\n    updatedAt\n    googleWorkspace {\n      connectionId\n      accountId\n      displayName\n      setupStatus\n      directoryHealth\n      jitEnabled\n      hostedDomain\n      authorizedAdminEmail\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "4838b10abbeda4c59bcdec9f1db5bfa8";

export default node;
