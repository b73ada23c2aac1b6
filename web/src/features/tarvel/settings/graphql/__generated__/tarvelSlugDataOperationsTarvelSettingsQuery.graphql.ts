/**
 * @generated SignedSource<<6da28fd9600421a46ca8fae76899d7c8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugDataOperationsTarvelSettingsQuery$variables = {
  name: string;
};
export type tarvelSlugDataOperationsTarvelSettingsQuery$data = {
  readonly tarvelSettings: {
    readonly emailAddresses: ReadonlyArray<string>;
    readonly members: ReadonlyArray<{
      readonly role: string;
      readonly user: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly id: string;
      };
    }>;
    readonly overlay: {
      readonly archiveForSide: boolean;
      readonly color: string | null | undefined;
      readonly icon: string | null | undefined;
      readonly sidebarName: string | null | undefined;
      readonly tarvelId: string;
    } | null | undefined;
    readonly publications: ReadonlyArray<{
      readonly id: string;
      readonly publishedAt: string | null | undefined;
      readonly revokedAt: string | null | undefined;
      readonly title: string;
    }>;
    readonly recoveryEntries: ReadonlyArray<{
      readonly id: string;
      readonly itemKind: string;
      readonly removal: string;
      readonly removedAt: string;
      readonly removedBy: {
        readonly displayName: string | null | undefined;
        readonly id: string;
      } | null | undefined;
      readonly restorable: boolean;
      readonly restoresDiscussion: boolean;
      readonly title: string;
      readonly unavailableReason: string | null | undefined;
    }>;
    readonly tarvelId: string;
  } | null | undefined;
};
export type tarvelSlugDataOperationsTarvelSettingsQuery = {
  response: tarvelSlugDataOperationsTarvelSettingsQuery$data;
  variables: tarvelSlugDataOperationsTarvelSettingsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "name"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelId",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "name",
        "variableName": "name"
      }
    ],
    "concreteType": "TarvelSettings",
    "kind": "LinkedField",
    "name": "tarvelSettings",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelOverlay",
        "kind": "LinkedField",
        "name": "overlay",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sidebarName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "color",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "icon",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "archiveForSide",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelSettingsMember",
        "kind": "LinkedField",
        "name": "members",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "role",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "User",
            "kind": "LinkedField",
            "name": "user",
            "plural": false,
            "selections": [
              (v2/*:: as any*/),
              (v3/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "avatarUrl",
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
        "kind": "ScalarField",
        "name": "emailAddresses",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelRecoveryEntry",
        "kind": "LinkedField",
        "name": "recoveryEntries",
        "plural": true,
        "selections": [
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "itemKind",
            "storageKey": null
          },
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "removedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "User",
            "kind": "LinkedField",
            "name": "removedBy",
            "plural": false,
            "selections": [
              (v2/*:: as any*/),
              (v3/*:: as any*/)
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "removal",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "restorable",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "unavailableReason",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "restoresDiscussion",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPublication",
        "kind": "LinkedField",
        "name": "publications",
        "plural": true,
        "selections": [
          (v2/*:: as any*/),
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "publishedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "revokedAt",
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
    "name": "tarvelSlugDataOperationsTarvelSettingsQuery",
    "selections": (v5/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugDataOperationsTarvelSettingsQuery",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "a401e283958efc6f508687e82fecfcdb",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugDataOperationsTarvelSettingsQuery",
    "operationKind": "query",
    "text": "query tarvelSlugDataOperationsTarvelSettingsQuery(\n  $name: String!\n) {\n  tarvelSettings(name: $name) {\n    tarvelId\n    overlay {\n      tarvelId\n      sidebarName\n      color\n      icon\n      archiveForSide\n    }\n    members {\n      role\n      user {\n        id\n        displayName\n        avatarUrl\n      }\n    }\n    emailAddresses\n    recoveryEntries {\n      id\n      itemKind\n      title\n      removedAt\n      removedBy {\n        id\n        displayName\n      }\n      removal\n      restorable\n      unavailableReason\n      restoresDiscussion\n    }\n    publications {\n      id\n      title\n      publishedAt\n      revokedAt\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "10f40b4cc232d03fd7b714ba47d6261c";

export default node;
