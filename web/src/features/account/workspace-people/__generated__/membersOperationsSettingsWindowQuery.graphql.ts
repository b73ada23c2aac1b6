/**
 * @generated SignedSource<<65ea0f4bfab1943d3f00c4dbefa50944>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsSettingsWindowQuery$variables = {
  accountId: string;
};
export type membersOperationsSettingsWindowQuery$data = {
  readonly account: {
    readonly connections: ReadonlyArray<{
      readonly id: string;
      readonly providerType: string | null | undefined;
      readonly status: string | null | undefined;
    }> | null | undefined;
    readonly id: string;
  } | null | undefined;
  readonly workspaceMembership: {
    readonly accountId: string;
    readonly capabilities: ReadonlyArray<string>;
    readonly defaultTarvelIds: ReadonlyArray<string>;
    readonly domainClaims: ReadonlyArray<{
      readonly autoJoin: boolean;
      readonly discoverable: boolean;
      readonly domain: string;
      readonly id: string;
      readonly proofLevel: string | null | undefined;
    }>;
    readonly invitations: ReadonlyArray<{
      readonly claimedDomainRestriction: string | null | undefined;
      readonly createdAt: string;
      readonly expiresAt: string | null | undefined;
      readonly id: string;
      readonly invitedEmail: string | null | undefined;
      readonly maximumUses: number | null | undefined;
      readonly mode: string;
      readonly requiresAdminApproval: boolean;
      readonly useCount: number;
    }>;
    readonly joinRequests: ReadonlyArray<{
      readonly createdAt: string;
      readonly id: string;
      readonly requesterEmail: string | null | undefined;
      readonly requesterName: string | null | undefined;
      readonly source: string | null | undefined;
    }>;
    readonly tarvels: ReadonlyArray<{
      readonly id: string;
      readonly name: string;
      readonly visibility: string | null | undefined;
    }>;
  } | null | undefined;
};
export type membersOperationsSettingsWindowQuery = {
  response: membersOperationsSettingsWindowQuery$data;
  variables: membersOperationsSettingsWindowQuery$variables;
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
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "createdAt",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      }
    ],
    "concreteType": "WorkspaceMembership",
    "kind": "LinkedField",
    "name": "workspaceMembership",
    "plural": false,
    "selections": [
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
        "name": "capabilities",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "JoinRequest",
        "kind": "LinkedField",
        "name": "joinRequests",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "requesterName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "requesterEmail",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "source",
            "storageKey": null
          },
          (v2/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "MembershipInvitation",
        "kind": "LinkedField",
        "name": "invitations",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "mode",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "invitedEmail",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "useCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "maximumUses",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "claimedDomainRestriction",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "requiresAdminApproval",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "expiresAt",
            "storageKey": null
          },
          (v2/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "DomainClaim",
        "kind": "LinkedField",
        "name": "domainClaims",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "domain",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "proofLevel",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "discoverable",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "autoJoin",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "defaultTarvelIds",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "Tarvel",
        "kind": "LinkedField",
        "name": "tarvels",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "name",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "visibility",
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
    "name": "membersOperationsSettingsWindowQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsSettingsWindowQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "b8870851e85598fc1f2bd9dca32662d9",
    "id": null,
    "metadata": {},
    "name": "membersOperationsSettingsWindowQuery",
    "operationKind": "query",
    "text": "query membersOperationsSettingsWindowQuery(\n  $accountId: ID!\n) {\n  workspaceMembership(accountId: $accountId) {\n    accountId\n    capabilities\n    joinRequests {\n      id\n      requesterName\n      requesterEmail\n      source\n      createdAt\n    }\n    invitations {\n      id\n      mode\n      invitedEmail\n      useCount\n      maximumUses\n      claimedDomainRestriction\n      requiresAdminApproval\n      expiresAt\n      createdAt\n    }\n    domainClaims {\n      id\n      domain\n      proofLevel\n      discoverable\n      autoJoin\n    }\n    defaultTarvelIds\n    tarvels {\n      id\n      name\n      visibility\n    }\n  }\n  account(id: $accountId) {\n    id\n    connections {\n      id\n      providerType\n      status\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "d146e476d29580ea1b06a2915524b93c";

export default node;
