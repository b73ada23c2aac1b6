/**
 * @generated SignedSource<<9ed2078141f42c9fd8e930a581850215>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type setupSettingsWindowQuery$variables = {
  accountId: string;
};
export type setupSettingsWindowQuery$data = {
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
  } | null | undefined;
  readonly accountHealthSnapshot: {
    readonly pendingInvitesOlderThan14Days: number;
    readonly totalMembers: number;
  } | null | undefined;
};
export type setupSettingsWindowQuery = {
  response: setupSettingsWindowQuery$data;
  variables: setupSettingsWindowQuery$variables;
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
    "concreteType": "AccountHealthSnapshot",
    "kind": "LinkedField",
    "name": "accountHealthSnapshot",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "totalMembers",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "pendingInvitesOlderThan14Days",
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
    "name": "setupSettingsWindowQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "setupSettingsWindowQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "43b3afa042b0f1270049d3b19d7812e3",
    "id": null,
    "metadata": {},
    "name": "setupSettingsWindowQuery",
    "operationKind": "query",
    "text": "query setupSettingsWindowQuery(\n  $accountId: ID!\n) {\n  accountHealthSnapshot(accountId: $accountId) {\n    totalMembers\n    pendingInvitesOlderThan14Days\n  }\n  account(id: $accountId) {\n    id\n    logoUrl\n    slackConnections {\n      id\n    }\n    connections {\n      id\n      providerType\n      status\n      backfillSettings {\n        configuredAt\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "d87f392167233122933366f33420c16d";

export default node;
