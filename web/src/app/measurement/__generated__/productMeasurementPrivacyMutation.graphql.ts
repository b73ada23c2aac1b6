/**
 * @generated SignedSource<<8706a5ba21456d097a1b130b8eb4023b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type productMeasurementPrivacyMutation$variables = {
  action: string;
  expectedAccountId: string;
  expectedRevision: number;
  expectedUserId: string;
  policyVersion?: string | null | undefined;
};
export type productMeasurementPrivacyMutation$data = {
  readonly updateProductMeasurementPrivacy: {
    readonly basicChoice: string | null | undefined;
    readonly consent: {
      readonly choice: string;
      readonly deletedThrough: string | null | undefined;
      readonly effectiveAt: string | null | undefined;
      readonly generation: number;
      readonly policyVersion: string | null | undefined;
      readonly revision: number;
      readonly scopeKind: string;
    } | null | undefined;
    readonly sessionPermission: {
      readonly allowed: boolean;
      readonly generation: number;
    } | null | undefined;
    readonly status: string;
  } | null | undefined;
};
export type productMeasurementPrivacyMutation = {
  response: productMeasurementPrivacyMutation$data;
  variables: productMeasurementPrivacyMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "action"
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
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "generation",
  "storageKey": null
},
v6 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "action",
        "variableName": "action"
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
    "concreteType": "ProductMeasurementPrivacyPayload",
    "kind": "LinkedField",
    "name": "updateProductMeasurementPrivacy",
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
          (v5/*:: as any*/),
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
        "kind": "ScalarField",
        "name": "basicChoice",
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
          (v5/*:: as any*/)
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
    "name": "productMeasurementPrivacyMutation",
    "selections": (v6/*:: as any*/),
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
    "name": "productMeasurementPrivacyMutation",
    "selections": (v6/*:: as any*/)
  },
  "params": {
    "cacheID": "2b98b6cd61bce3d638b680eecc85a00c",
    "id": null,
    "metadata": {},
    "name": "productMeasurementPrivacyMutation",
    "operationKind": "mutation",
    "text": "mutation productMeasurementPrivacyMutation(\n  $expectedAccountId: ID!\n  $expectedUserId: ID!\n  $action: String!\n  $expectedRevision: Int!\n  $policyVersion: String\n) {\n  updateProductMeasurementPrivacy(expectedAccountId: $expectedAccountId, expectedUserId: $expectedUserId, action: $action, expectedRevision: $expectedRevision, policyVersion: $policyVersion) {\n    status\n    consent {\n      scopeKind\n      choice\n      policyVersion\n      revision\n      generation\n      effectiveAt\n      deletedThrough\n    }\n    basicChoice\n    sessionPermission {\n      allowed\n      generation\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "077112026435f7af9b935b60a54179a5";

export default node;
