/**
 * @generated SignedSource<<e8dd87541bfec5a73c85f9340bce5b8f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalExternalConnectionsDesktopQuery$variables = {
  accountId: string;
};
export type accountPortalExternalConnectionsDesktopQuery$data = {
  readonly accountExternalConnections: {
    readonly settings: {
      readonly accountId: string;
      readonly auditLogRetentionDays: number | null | undefined;
      readonly tarvelsConnectEnabled: boolean;
    };
    readonly tarvels: ReadonlyArray<{
      readonly direction: string;
      readonly lastActivityAt: string | null | undefined;
      readonly memberCount: number;
      readonly partners: ReadonlyArray<{
        readonly accountId: string;
        readonly businessName: string | null | undefined;
        readonly logoUrl: string | null | undefined;
        readonly workspace: string;
      }>;
      readonly tarvelId: string;
      readonly tarvelName: string;
    }>;
  };
};
export type accountPortalExternalConnectionsDesktopQuery = {
  response: accountPortalExternalConnectionsDesktopQuery$data;
  variables: accountPortalExternalConnectionsDesktopQuery$variables;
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
    "concreteType": "AccountExternalConnections",
    "kind": "LinkedField",
    "name": "accountExternalConnections",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "AccountExternalConnectionSettings",
        "kind": "LinkedField",
        "name": "settings",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelsConnectEnabled",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "auditLogRetentionDays",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SharedTarvelLink",
        "kind": "LinkedField",
        "name": "tarvels",
        "plural": true,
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
            "name": "tarvelName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "direction",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "SharedTarvelPartner",
            "kind": "LinkedField",
            "name": "partners",
            "plural": true,
            "selections": [
              (v1/*:: as any*/),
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
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "memberCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastActivityAt",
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
    "name": "accountPortalExternalConnectionsDesktopQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountPortalExternalConnectionsDesktopQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "444341b30ae35cb081c53779ecefe495",
    "id": null,
    "metadata": {},
    "name": "accountPortalExternalConnectionsDesktopQuery",
    "operationKind": "query",
    "text": "query accountPortalExternalConnectionsDesktopQuery(\n  $accountId: ID!\n) {\n  accountExternalConnections(accountId: $accountId) {\n    settings {\n      accountId\n      tarvelsConnectEnabled\n      auditLogRetentionDays\n    }\n    tarvels {\n      tarvelId\n      tarvelName\n      direction\n      partners {\n        accountId\n        workspace\n        businessName\n        logoUrl\n      }\n      memberCount\n      lastActivityAt\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "9345fb73a4a93c359cfa2d6fed46b231";

export default node;
