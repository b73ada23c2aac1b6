/**
 * @generated SignedSource<<48080a3cb4c2f0de419bb8a58c335312>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountSecuritySettingsSecretsQuery$variables = {
  accountId: string;
};
export type accountSecuritySettingsSecretsQuery$data = {
  readonly accountSecretSlots: ReadonlyArray<{
    readonly adapterDisabled: boolean;
    readonly adapterId: string;
    readonly adapterTitle: string;
    readonly allowOnPublication: {
      readonly publicationId: string;
      readonly publicationNumber: number;
    } | null | undefined;
    readonly credentialKind: string;
    readonly destinations: ReadonlyArray<{
      readonly methods: ReadonlyArray<string>;
      readonly operationNames: ReadonlyArray<string>;
      readonly origin: string | null | undefined;
      readonly originSecretSlot: string | null | undefined;
      readonly pathPrefixes: ReadonlyArray<string>;
      readonly target: string;
    }>;
    readonly healthStatus: string;
    readonly lastCheckedAt: string | null | undefined;
    readonly lastErrorCode: string | null | undefined;
    readonly revocationReason: string | null | undefined;
    readonly revokedAt: string | null | undefined;
    readonly setBy: string | null | undefined;
    readonly slotName: string;
    readonly tarvelArchived: boolean;
    readonly tarvelId: string;
    readonly tarvelName: string;
    readonly updatedAt: string | null | undefined;
  }>;
};
export type accountSecuritySettingsSecretsQuery = {
  response: accountSecuritySettingsSecretsQuery$data;
  variables: accountSecuritySettingsSecretsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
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
      }
    ],
    "concreteType": "SecretSlot",
    "kind": "LinkedField",
    "name": "accountSecretSlots",
    "plural": true,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "adapterId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "adapterTitle",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "adapterDisabled",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelArchived",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "slotName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "credentialKind",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "healthStatus",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastCheckedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastErrorCode",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "revokedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "revocationReason",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "setBy",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SecretDestination",
        "kind": "LinkedField",
        "name": "destinations",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "target",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "origin",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "originSecretSlot",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "methods",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "pathPrefixes",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "operationNames",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SecretPublicationAllowance",
        "kind": "LinkedField",
        "name": "allowOnPublication",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "publicationId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "publicationNumber",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "updatedAt",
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
    "name": "accountSecuritySettingsSecretsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountSecuritySettingsSecretsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b8a2650ecd7f03c8bf482de15008a8b1",
    "id": null,
    "metadata": {},
    "name": "accountSecuritySettingsSecretsQuery",
    "operationKind": "query",
    "text": "query accountSecuritySettingsSecretsQuery(\n  $accountId: ID!\n) {\n  accountSecretSlots(accountId: $accountId) {\n    adapterId\n    adapterTitle\n    adapterDisabled\n    tarvelId\n    tarvelName\n    tarvelArchived\n    slotName\n    credentialKind\n    healthStatus\n    lastCheckedAt\n    lastErrorCode\n    revokedAt\n    revocationReason\n    setBy\n    destinations {\n      target\n      origin\n      originSecretSlot\n      methods\n      pathPrefixes\n      operationNames\n    }\n    allowOnPublication {\n      publicationId\n      publicationNumber\n    }\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "74ece8057244f0d0c6a41dffa45f7ae1";

export default node;
