/**
 * @generated SignedSource<<42f5480b1a0acbf02c1a889335c212c7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelShareSurfaceOperationsDataQuery$variables = {
  tarvelId: string;
};
export type tarvelShareSurfaceOperationsDataQuery$data = {
  readonly tarvelShareSurface: {
    readonly crossWorkspaceSharingEnabled: boolean;
    readonly grants: ReadonlyArray<{
      readonly id: string;
      readonly joinedAt: string | null | undefined;
      readonly workspace: {
        readonly accountId: string;
        readonly businessName: string | null | undefined;
        readonly logoUrl: string | null | undefined;
        readonly workspace: string;
      };
    }>;
    readonly guestsMayInvite: boolean;
    readonly hasSlackSources: boolean;
    readonly hostWorkspace: {
      readonly accountId: string;
      readonly businessName: string | null | undefined;
      readonly logoUrl: string | null | undefined;
      readonly workspace: string;
    } | null | undefined;
    readonly needsTeam: boolean;
    readonly pendingInvitations: ReadonlyArray<{
      readonly createdAt: string;
      readonly email: string | null | undefined;
      readonly expiresAt: string;
      readonly id: string;
      readonly invitedBy: {
        readonly displayName: string | null | undefined;
        readonly id: string;
      } | null | undefined;
      readonly kind: string;
      readonly note: string | null | undefined;
    }>;
    readonly side: string;
    readonly tarvelId: string;
    readonly viewerCanLeave: boolean;
    readonly viewerCanShare: boolean;
  } | null | undefined;
};
export type tarvelShareSurfaceOperationsDataQuery = {
  response: tarvelShareSurfaceOperationsDataQuery$data;
  variables: tarvelShareSurfaceOperationsDataQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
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
  }
],
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelShareSurface",
    "kind": "LinkedField",
    "name": "tarvelShareSurface",
    "plural": false,
    "selections": [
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
        "name": "side",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "crossWorkspaceSharingEnabled",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanShare",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanLeave",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "guestsMayInvite",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "needsTeam",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "hasSlackSources",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelShareWorkspace",
        "kind": "LinkedField",
        "name": "hostWorkspace",
        "plural": false,
        "selections": (v1/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelShareInvitation",
        "kind": "LinkedField",
        "name": "pendingInvitations",
        "plural": true,
        "selections": [
          (v2/*:: as any*/),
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
            "name": "email",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "note",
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
            "name": "expiresAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "User",
            "kind": "LinkedField",
            "name": "invitedBy",
            "plural": false,
            "selections": [
              (v2/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "displayName",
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
        "concreteType": "TarvelShareGrant",
        "kind": "LinkedField",
        "name": "grants",
        "plural": true,
        "selections": [
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "joinedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelShareWorkspace",
            "kind": "LinkedField",
            "name": "workspace",
            "plural": false,
            "selections": (v1/*:: as any*/),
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
    "name": "tarvelShareSurfaceOperationsDataQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelShareSurfaceOperationsDataQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "27013e3e074005276d45244b34c915ee",
    "id": null,
    "metadata": {},
    "name": "tarvelShareSurfaceOperationsDataQuery",
    "operationKind": "query",
    "text": "query tarvelShareSurfaceOperationsDataQuery(\n  $tarvelId: ID!\n) {\n  tarvelShareSurface(tarvelId: $tarvelId) {\n    tarvelId\n    side\n    crossWorkspaceSharingEnabled\n    viewerCanShare\n    viewerCanLeave\n    guestsMayInvite\n    needsTeam\n    hasSlackSources\n    hostWorkspace {\n      accountId\n      workspace\n      businessName\n      logoUrl\n    }\n    pendingInvitations {\n      id\n      kind\n      email\n      note\n      createdAt\n      expiresAt\n      invitedBy {\n        id\n        displayName\n      }\n    }\n    grants {\n      id\n      joinedAt\n      workspace {\n        accountId\n        workspace\n        businessName\n        logoUrl\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "27242460770921b01aacbf780167ea5a";

export default node;
