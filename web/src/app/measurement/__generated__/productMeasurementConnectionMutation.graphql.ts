/**
 * @generated SignedSource<<a861a48576b968721436cbc457598d7e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type productMeasurementConnectionMutation$variables = {
  action: string;
  expectedAccountId: string;
  expectedRevision: number;
  expectedUserId: string;
};
export type productMeasurementConnectionMutation$data = {
  readonly updateProductMeasurementConnection: {
    readonly connections: {
      readonly activeCount: number;
      readonly currentBrowser: string;
      readonly updating: boolean;
    } | null | undefined;
    readonly status: string;
  } | null | undefined;
};
export type productMeasurementConnectionMutation = {
  response: productMeasurementConnectionMutation$data;
  variables: productMeasurementConnectionMutation$variables;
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
v4 = [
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
      }
    ],
    "concreteType": "ProductMeasurementConnectionPayload",
    "kind": "LinkedField",
    "name": "updateProductMeasurementConnection",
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
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "productMeasurementConnectionMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v3/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "productMeasurementConnectionMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "d9b7587f664f9b47aa0b4f52b41d6426",
    "id": null,
    "metadata": {},
    "name": "productMeasurementConnectionMutation",
    "operationKind": "mutation",
    "text": "mutation productMeasurementConnectionMutation(\n  $expectedAccountId: ID!\n  $expectedUserId: ID!\n  $action: String!\n  $expectedRevision: Int!\n) {\n  updateProductMeasurementConnection(expectedAccountId: $expectedAccountId, expectedUserId: $expectedUserId, action: $action, expectedRevision: $expectedRevision) {\n    status\n    connections {\n      activeCount\n      updating\n      currentBrowser\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "c72fae02599a58289e5f392f0aae5864";

export default node;
