/**
 * @generated SignedSource<<518a95b0bdfd7cae4583be1ae7da61ef>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type productMeasurementConsentMutation$variables = {
  choice: string;
  expectedAccountId: string;
  expectedRevision: number;
  expectedUserId: string;
  policyVersion: string;
};
export type productMeasurementConsentMutation$data = {
  readonly updateProductMeasurementConsent: {
    readonly consent: {
      readonly choice: string;
      readonly deletedThrough: string | null | undefined;
      readonly effectiveAt: string | null | undefined;
      readonly generation: number;
      readonly policyVersion: string | null | undefined;
      readonly revision: number;
      readonly scopeKind: string;
    } | null | undefined;
    readonly status: string;
    readonly websiteHistoryLinked: boolean | null | undefined;
  } | null | undefined;
};
export type productMeasurementConsentMutation = {
  response: productMeasurementConsentMutation$data;
  variables: productMeasurementConsentMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "choice"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedAccountId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedRevision"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedUserId"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "policyVersion"
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "choice",
        "variableName": "choice"
      },
      {
        "kind": "Variable",
        "name": "expectedAccountId",
        "variableName": "expectedAccountId"
      },
      {
        "kind": "Variable",
        "name": "expectedRevision",
        "variableName": "expectedRevision"
      },
      {
        "kind": "Variable",
        "name": "expectedUserId",
        "variableName": "expectedUserId"
      },
      {
        "kind": "Variable",
        "name": "policyVersion",
        "variableName": "policyVersion"
      }
    ],
    "concreteType": "ProductMeasurementConsentPayload",
    "kind": "LinkedField",
    "name": "updateProductMeasurementConsent",
    "plural": false,
    "selections": [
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
        "kind": "ScalarField",
        "name": "websiteHistoryLinked",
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
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "scopeKind",
            "storageKey": null
          },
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
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "generation",
            "storageKey": null
          },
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
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v4/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "productMeasurementConsentMutation",
    "selections": (v5/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v3/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v4/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "productMeasurementConsentMutation",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "9670dda3f08ff2ffeedae3c86bc19053",
    "id": null,
    "metadata": {},
    "name": "productMeasurementConsentMutation",
    "operationKind": "mutation",
    "text": "mutation productMeasurementConsentMutation(\n  $expectedAccountId: ID!\n  $expectedUserId: ID!\n  $choice: String!\n  $expectedRevision: Int!\n  $policyVersion: String!\n) {\n  updateProductMeasurementConsent(expectedAccountId: $expectedAccountId, expectedUserId: $expectedUserId, choice: $choice, expectedRevision: $expectedRevision, policyVersion: $policyVersion) {\n    status\n    websiteHistoryLinked\n    consent {\n      scopeKind\n      choice\n      policyVersion\n      revision\n      generation\n      effectiveAt\n      deletedThrough\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "3a804cfc3e60058ceea9ea4b87c8b873";

export default node;
