/**
 * @generated SignedSource<<8516937d5d3e296f2bca60f2cd27c78a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type productMeasurementPrivacyQuery$variables = {
  browserProof?: string | null | undefined;
  expectedAccountId: string;
  expectedUserId: string;
};
export type productMeasurementPrivacyQuery$data = {
  readonly viewerProductMeasurementPrivacy: {
    readonly basicChoice: string;
    readonly basicDecision: {
      readonly basis: string;
      readonly controlRevision: number | null | undefined;
      readonly expiresAt: string | null | undefined;
      readonly purpose: string;
      readonly reason: string | null | undefined;
      readonly releaseEpoch: number | null | undefined;
      readonly scopeRevision: number | null | undefined;
      readonly status: string;
    } | null | undefined;
    readonly captureEnabled: boolean;
    readonly connections: {
      readonly activeCount: number;
      readonly currentBrowser: string;
      readonly updating: boolean;
    };
    readonly consent: {
      readonly choice: string;
      readonly deletedThrough: string | null | undefined;
      readonly effectiveAt: string | null | undefined;
      readonly generation: number;
      readonly policyVersion: string | null | undefined;
      readonly revision: number;
      readonly scopeKind: string;
    } | null | undefined;
    readonly deletion: {
      readonly completedAt: string | null | undefined;
      readonly cutoffAt: string | null | undefined;
      readonly id: string;
      readonly providerStatus: string;
      readonly requestedAt: string | null | undefined;
      readonly scopeKind: string;
      readonly status: string;
    } | null | undefined;
    readonly expandedCaptureEnabled: boolean;
    readonly expandedControls: boolean;
    readonly sessionPermission: {
      readonly allowed: boolean;
      readonly generation: number;
    };
  } | null | undefined;
};
export type productMeasurementPrivacyQuery = {
  response: productMeasurementPrivacyQuery$data;
  variables: productMeasurementPrivacyQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "browserProof"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedAccountId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedUserId"
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "scopeKind",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "generation",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v6 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "browserProof",
        "variableName": "browserProof"
      },
      {
        "kind": "Variable",
        "name": "expectedAccountId",
        "variableName": "expectedAccountId"
      },
      {
        "kind": "Variable",
        "name": "expectedUserId",
        "variableName": "expectedUserId"
      }
    ],
    "concreteType": "ProductMeasurementPrivacy",
    "kind": "LinkedField",
    "name": "viewerProductMeasurementPrivacy",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "captureEnabled",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ProductMeasurementConsent",
        "kind": "LinkedField",
        "name": "consent",
        "plural": false,
        "selections": [
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "choice",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "policyVersion",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "revision",
            "storageKey": null
          },
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "effectiveAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "deletedThrough",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ProductMeasurementDeletion",
        "kind": "LinkedField",
        "name": "deletion",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "id",
            "storageKey": null
          },
          (v3/*:: as any*/),
          (v5/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "providerStatus",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "cutoffAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "requestedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "completedAt",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "basicChoice",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ProductMeasurementBasicDecision",
        "kind": "LinkedField",
        "name": "basicDecision",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "purpose",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "basis",
            "storageKey": null
          },
          (v5/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "reason",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "scopeRevision",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "releaseEpoch",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "controlRevision",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "expiresAt",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ProductMeasurementSessionPermission",
        "kind": "LinkedField",
        "name": "sessionPermission",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "allowed",
            "storageKey": null
          },
          (v4/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "expandedControls",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "expandedCaptureEnabled",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ProductMeasurementConnections",
        "kind": "LinkedField",
        "name": "connections",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "activeCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "updating",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "currentBrowser",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "productMeasurementPrivacyQuery",
    "selections": (v6/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "productMeasurementPrivacyQuery",
    "selections": (v6/*:: as any*/)
  },
  "params": {
    "cacheID": "4160efbf7a01b35b2f00cfef7a0cc356",
    "id": null,
    "metadata": {},
    "name": "productMeasurementPrivacyQuery",
    "operationKind": "query",
    "text": "query productMeasurementPrivacyQuery(\n  $expectedAccountId: ID!\n  $expectedUserId: ID!\n  $browserProof: String\n) {\n  viewerProductMeasurementPrivacy(expectedAccountId: $expectedAccountId, expectedUserId: $expectedUserId, browserProof: $browserProof) {\n    captureEnabled\n    consent {\n      scopeKind\n      choice\n      policyVersion\n      revision\n      generation\n      effectiveAt\n      deletedThrough\n    }\n    deletion {\n      id\n      scopeKind\n      status\n      providerStatus\n      cutoffAt\n      requestedAt\n      completedAt\n    }\n    basicChoice\n    basicDecision {\n      purpose\n      basis\n      status\n      reason\n      scopeRevision\n      releaseEpoch\n      controlRevision\n      expiresAt\n    }\n    sessionPermission {\n      allowed\n      generation\n    }\n    expandedControls\n    expandedCaptureEnabled\n    connections {\n      activeCount\n      updating\n      currentBrowser\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "8bf5bca1eee1a7ddfa59abb8715ea7eb";

export default node;
