/**
 * @generated SignedSource<<f26ae969b5421cbdfe8f9dd96f3fa4a8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalSecuritySetGoogleJitDesktopMutation$variables = {
  accountId: string;
  connectionId: string;
  enabled: boolean;
};
export type accountPortalSecuritySetGoogleJitDesktopMutation$data = {
  readonly setGoogleWorkspaceJit: {
    readonly accountId: string;
    readonly authorizedAdminEmail: string | null | undefined;
    readonly connectionId: string;
    readonly directoryHealth: string;
    readonly displayName: string | null | undefined;
    readonly hostedDomain: string | null | undefined;
    readonly jitEnabled: boolean;
    readonly setupStatus: string;
  };
};
export type accountPortalSecuritySetGoogleJitDesktopMutation = {
  response: accountPortalSecuritySetGoogleJitDesktopMutation$data;
  variables: accountPortalSecuritySetGoogleJitDesktopMutation$variables;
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
    "name": "connectionId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "enabled"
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
        "name": "connectionId",
        "variableName": "connectionId"
      },
      {
        "kind": "Variable",
        "name": "enabled",
        "variableName": "enabled"
      }
    ],
    "concreteType": "GoogleWorkspaceManagement",
    "kind": "LinkedField",
    "name": "setGoogleWorkspaceJit",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "connectionId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "accountId",
        "storageKey": null
      },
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
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "accountPortalSecuritySetGoogleJitDesktopMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountPortalSecuritySetGoogleJitDesktopMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "e2aa699c60f9467f5a278131e6f6ce09",
    "id": null,
    "metadata": {},
    "name": "accountPortalSecuritySetGoogleJitDesktopMutation",
    "operationKind": "mutation",
    "text": "mutation accountPortalSecuritySetGoogleJitDesktopMutation(\n  $accountId: ID!\n  $connectionId: ID!\n  $enabled: Boolean!\n) {\n  setGoogleWorkspaceJit(accountId: $accountId, connectionId: $connectionId, enabled: $enabled) {\n    connectionId\n    accountId\n    displayName\n    setupStatus\n    directoryHealth\n    jitEnabled\n    hostedDomain\n    authorizedAdminEmail\n  }\n}\n"
  }
};
})();

(node as any).hash = "fb91f08043e4b4a1577761c599fb126d";

export default node;
