/**
 * @generated SignedSource<<60783a7715ad0032faedfb3cde3821ab>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type AuthContextMeQuery$variables = Record<PropertyKey, never>;
export type AuthContextMeQuery$data = {
  readonly me: {
    readonly account: {
      readonly businessName: string | null | undefined;
      readonly connections: ReadonlyArray<{
        readonly backfillSettings: {
          readonly configuredAt: string | null | undefined;
        } | null | undefined;
        readonly id: string;
        readonly providerType: string | null | undefined;
        readonly status: string | null | undefined;
      }> | null | undefined;
      readonly id: string;
      readonly kind: string | null | undefined;
      readonly logoUrl: string | null | undefined;
      readonly plan: string | null | undefined;
      readonly slackConnections: ReadonlyArray<{
        readonly id: string;
      }> | null | undefined;
      readonly workspace: string | null | undefined;
    } | null | undefined;
    readonly avatarUrl: string | null | undefined;
    readonly bio: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly isAdmin: boolean | null | undefined;
    readonly isSuperuser: boolean | null | undefined;
    readonly presenceMode: string | null | undefined;
    readonly presenceStatus: string | null | undefined;
    readonly slackTokenConnection: {
      readonly isConnected: boolean;
      readonly slackName: string | null | undefined;
      readonly slackUserId: string | null | undefined;
    } | null | undefined;
    readonly timezone: string | null | undefined;
  } | null | undefined;
};
export type AuthContextMeQuery = {
  response: AuthContextMeQuery$data;
  variables: AuthContextMeQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "User",
    "kind": "LinkedField",
    "name": "me",
    "plural": false,
    "selections": [
      (v0/*:: as any*/),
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
        "name": "avatarUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "bio",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isAdmin",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isSuperuser",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "presenceStatus",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "presenceMode",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "timezone",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SlackTokenConnection",
        "kind": "LinkedField",
        "name": "slackTokenConnection",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "isConnected",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "slackUserId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "slackName",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "Account",
        "kind": "LinkedField",
        "name": "account",
        "plural": false,
        "selections": [
          (v0/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "kind",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "plan",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "workspace",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "businessName",
            "storageKey": null
          },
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
              (v0/*:: as any*/)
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
              (v0/*:: as any*/),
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
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "AuthContextMeQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "AuthContextMeQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b977d846db7ee0724331e31b83af52d8",
    "id": null,
    "metadata": {},
    "name": "AuthContextMeQuery",
    "operationKind": "query",
    "text": "query AuthContextMeQuery {\n  me {\n    id\n    displayName\n    avatarUrl\n    bio\n    isAdmin\n    isSuperuser\n    presenceStatus\n    presenceMode\n    timezone\n    slackTokenConnection {\n      isConnected\n      slackUserId\n      slackName\n    }\n    account {\n      id\n      kind\n      plan\n      workspace\n      businessName\n      logoUrl\n      slackConnections {\n        id\n      }\n      connections {\n        id\n        providerType\n        status\n        backfillSettings {\n          configuredAt\n        }\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "a953b812a6b0ccbea512f2d9d6eb113a";

export default node;
