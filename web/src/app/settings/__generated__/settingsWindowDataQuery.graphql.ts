/**
 * @generated SignedSource<<a0e63375b8e02cd6a73ad0dc239e9f86>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type settingsWindowDataQuery$variables = {
  accountId: string;
};
export type settingsWindowDataQuery$data = {
  readonly account: {
    readonly connections: ReadonlyArray<{
      readonly backfillSettings: {
        readonly configuredAt: string | null | undefined;
      } | null | undefined;
      readonly id: string;
      readonly providerType: string | null | undefined;
      readonly status: string | null | undefined;
    }> | null | undefined;
    readonly id: string;
    readonly logoUrl: string | null | undefined;
    readonly slackConnections: ReadonlyArray<{
      readonly id: string;
    }> | null | undefined;
    readonly usersConnection: {
      readonly totalCount: number;
    } | null | undefined;
  } | null | undefined;
  readonly accountSettingsAttention: {
    readonly discord: number;
    readonly email: number;
    readonly github: number;
    readonly google: number;
    readonly pendingJoinRequests: number;
    readonly publicLinks: number;
    readonly secretsNeedingYou: number;
    readonly slack: number;
    readonly tarvelEmailEnabled: boolean;
  } | null | undefined;
};
export type settingsWindowDataQuery = {
  response: settingsWindowDataQuery$data;
  variables: settingsWindowDataQuery$variables;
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
  "name": "id",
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
    "concreteType": "AccountSettingsAttention",
    "kind": "LinkedField",
    "name": "accountSettingsAttention",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "pendingJoinRequests",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "slack",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "discord",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "github",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "google",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "email",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "secretsNeedingYou",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "publicLinks",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelEmailEnabled",
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "accountId"
      }
    ],
    "concreteType": "Account",
    "kind": "LinkedField",
    "name": "account",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "logoUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SlackConnection",
        "kind": "LinkedField",
        "name": "slackConnections",
        "plural": true,
        "selections": [
          (v1/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AccountConnection",
        "kind": "LinkedField",
        "name": "connections",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "providerType",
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
            "concreteType": "BackfillSettings",
            "kind": "LinkedField",
            "name": "backfillSettings",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "configuredAt",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": [
          {
            "kind": "Literal",
            "name": "first",
            "value": 1
          }
        ],
        "concreteType": "AccountUsersConnection",
        "kind": "LinkedField",
        "name": "usersConnection",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "totalCount",
            "storageKey": null
          }
        ],
        "storageKey": "usersConnection(first:1)"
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
    "name": "settingsWindowDataQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "settingsWindowDataQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "49d6fe1a6d40219c3f9a0c386831f1eb",
    "id": null,
    "metadata": {},
    "name": "settingsWindowDataQuery",
    "operationKind": "query",
    "text": "query settingsWindowDataQuery(\n  $accountId: ID!\n) {\n  accountSettingsAttention(accountId: $accountId) {\n    pendingJoinRequests\n    slack\n    discord\n    github\n    google\n    email\n    secretsNeedingYou\n    publicLinks\n    tarvelEmailEnabled\n  }\n  account(id: $accountId) {\n    id\n    logoUrl\n    slackConnections {\n      id\n    }\n    connections {\n      id\n      providerType\n      status\n      backfillSettings {\n        configuredAt\n      }\n    }\n    usersConnection(first: 1) {\n      totalCount\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "6f350da31c91668a2aac0f5a51b22a0f";

export default node;
