/**
 * @generated SignedSource<<01901c4ed9f612d68520adb95a7a5e7c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type teamSetupDesktopQuery$variables = {
  originatingShareIntentId?: string | null | undefined;
};
export type teamSetupDesktopQuery$data = {
  readonly teamSetup: {
    readonly capabilities: {
      readonly personalAccountPromotion: boolean;
      readonly workspaceMembershipInvites: boolean;
    };
    readonly companyMatches: ReadonlyArray<{
      readonly accountId: string;
      readonly businessName: string;
      readonly domain: string;
    }>;
    readonly configuredMethods: ReadonlyArray<string>;
    readonly originatingShareIntent: {
      readonly id: string;
      readonly inviteeEmail: string | null | undefined;
    } | null | undefined;
    readonly tarvels: ReadonlyArray<{
      readonly id: string;
      readonly isArchived: boolean;
      readonly lastActivityAt: string | null | undefined;
      readonly name: string;
    }>;
    readonly teamWebDomain: string | null | undefined;
    readonly viewerLinkedMethods: ReadonlyArray<string>;
  };
};
export type teamSetupDesktopQuery = {
  response: teamSetupDesktopQuery$data;
  variables: teamSetupDesktopQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "originatingShareIntentId"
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
        "name": "originatingShareIntentId",
        "variableName": "originatingShareIntentId"
      }
    ],
    "concreteType": "TeamSetup",
    "kind": "LinkedField",
    "name": "teamSetup",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "TeamSetupTarvel",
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
            "name": "isArchived",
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
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TeamSetupShareIntent",
        "kind": "LinkedField",
        "name": "originatingShareIntent",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "inviteeEmail",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "configuredMethods",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TeamSetupCapabilities",
        "kind": "LinkedField",
        "name": "capabilities",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "personalAccountPromotion",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "workspaceMembershipInvites",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TeamSetupCompanyMatch",
        "kind": "LinkedField",
        "name": "companyMatches",
        "plural": true,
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
            "name": "businessName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "domain",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerLinkedMethods",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "teamWebDomain",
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
    "name": "teamSetupDesktopQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "teamSetupDesktopQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "1b87c134368ecc7741ced7add67ca5c6",
    "id": null,
    "metadata": {},
    "name": "teamSetupDesktopQuery",
    "operationKind": "query",
    "text": "query teamSetupDesktopQuery(\n  $originatingShareIntentId: ID\n) {\n  teamSetup(originatingShareIntentId: $originatingShareIntentId) {\n    tarvels {\n      id\n      name\n      isArchived\n      lastActivityAt\n    }\n    originatingShareIntent {\n      id\n      inviteeEmail\n    }\n    configuredMethods\n    capabilities {\n      personalAccountPromotion\n      workspaceMembershipInvites\n    }\n    companyMatches {\n      accountId\n      businessName\n      domain\n    }\n    viewerLinkedMethods\n    teamWebDomain\n  }\n}\n"
  }
};
})();

(node as any).hash = "764e57a737c871a365a8fc5479e89812";

export default node;
