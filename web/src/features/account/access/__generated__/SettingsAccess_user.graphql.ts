/**
 * @generated SignedSource<<b56298c7104cd2022f32b5890f9f02e8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type SettingsAccess_user$data = {
  readonly account: {
    readonly id: string;
    readonly slackConnections: ReadonlyArray<{
      readonly id: string;
    }> | null | undefined;
    readonly workspace: string | null | undefined;
  } | null | undefined;
  readonly aiToolConnections: {
    readonly enabled: boolean;
  } | null | undefined;
  readonly desktopAuthSessions: ReadonlyArray<{
    readonly appVersion: string | null | undefined;
    readonly createdAt: string | null | undefined;
    readonly deviceName: string | null | undefined;
    readonly id: string;
    readonly inactive: boolean | null | undefined;
    readonly lastActiveAt: string | null | undefined;
    readonly platform: string | null | undefined;
  }> | null | undefined;
  readonly id: string;
  readonly mcpSessions: ReadonlyArray<{
    readonly accessUpgradeAvailable: boolean;
    readonly activeNow: boolean;
    readonly clientName: string | null | undefined;
    readonly clientSurface: string | null | undefined;
    readonly clientToolKey: string | null | undefined;
    readonly createdAt: string | null | undefined;
    readonly hostName: string | null | undefined;
    readonly hostVersion: string | null | undefined;
    readonly id: string;
    readonly inactive: boolean;
    readonly lastUsedAt: string | null | undefined;
    readonly origin: string | null | undefined;
    readonly transport: string | null | undefined;
    readonly usable: boolean;
  }> | null | undefined;
  readonly passwordSignInMethod: {
    readonly email: string | null | undefined;
    readonly emailVerified: boolean | null | undefined;
    readonly lastUsedAt: string | null | undefined;
    readonly linkedAt: string | null | undefined;
    readonly provider: string;
  } | null | undefined;
  readonly signInMethods: ReadonlyArray<{
    readonly email: string | null | undefined;
    readonly emailVerified: boolean | null | undefined;
    readonly lastUsedAt: string | null | undefined;
    readonly linkedAt: string | null | undefined;
    readonly provider: string;
  }> | null | undefined;
  readonly signInPolicy: {
    readonly basicAllowed: boolean;
  } | null | undefined;
  readonly slackTokenConnection: {
    readonly email: string | null | undefined;
    readonly isConnected: boolean;
    readonly needsReauth: boolean | null | undefined;
    readonly slackName: string | null | undefined;
    readonly workspaces: ReadonlyArray<{
      readonly connectedToTarvels: boolean;
      readonly email: string | null | undefined;
      readonly name: string | null | undefined;
      readonly needsReauth: boolean;
      readonly slackName: string | null | undefined;
      readonly slackTeamId: string;
    }> | null | undefined;
  } | null | undefined;
  readonly " $fragmentType": "SettingsAccess_user";
};
export type SettingsAccess_user$key = {
  readonly " $data"?: SettingsAccess_user$data;
  readonly " $fragmentSpreads": FragmentRefs<"SettingsAccess_user">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "email",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "lastUsedAt",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "provider",
    "storageKey": null
  },
  (v1/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "emailVerified",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "linkedAt",
    "storageKey": null
  },
  (v2/*:: as any*/)
],
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "inactive",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "createdAt",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "needsReauth",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "slackName",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "SettingsAccess_user",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "concreteType": "UserSignInMethod",
      "kind": "LinkedField",
      "name": "passwordSignInMethod",
      "plural": false,
      "selections": (v3/*:: as any*/),
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "UserSignInMethod",
      "kind": "LinkedField",
      "name": "signInMethods",
      "plural": true,
      "selections": (v3/*:: as any*/),
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "UserSignInPolicy",
      "kind": "LinkedField",
      "name": "signInPolicy",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "basicAllowed",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "UserMcpSession",
      "kind": "LinkedField",
      "name": "mcpSessions",
      "plural": true,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "clientName",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "clientSurface",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "clientToolKey",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "hostName",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "hostVersion",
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
          "name": "transport",
          "storageKey": null
        },
        (v4/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "usable",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "accessUpgradeAvailable",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "activeNow",
          "storageKey": null
        },
        (v2/*:: as any*/),
        (v5/*:: as any*/)
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "DesktopAuthSession",
      "kind": "LinkedField",
      "name": "desktopAuthSessions",
      "plural": true,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "deviceName",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "platform",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "appVersion",
          "storageKey": null
        },
        (v4/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "lastActiveAt",
          "storageKey": null
        },
        (v5/*:: as any*/)
      ],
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
        (v6/*:: as any*/),
        (v7/*:: as any*/),
        (v1/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "concreteType": "SlackAuthorizedWorkspace",
          "kind": "LinkedField",
          "name": "workspaces",
          "plural": true,
          "selections": [
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "slackTeamId",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "name",
              "storageKey": null
            },
            (v7/*:: as any*/),
            (v1/*:: as any*/),
            (v6/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "connectedToTarvels",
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
      "args": null,
      "concreteType": "UserAiToolConnections",
      "kind": "LinkedField",
      "name": "aiToolConnections",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "enabled",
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
          "name": "workspace",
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
        }
      ],
      "storageKey": null
    }
  ],
  "type": "User",
  "abstractKey": null
};
})();

(node as any).hash = "16802ee42eaee4fdbd97c0eddcfb4086";

export default node;
