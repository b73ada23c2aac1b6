/**
 * @generated SignedSource<<94ee73c6af154791577e788155fb3a20>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type productMeasurementDeletionMutation$variables = {
  expectedAccountId: string;
  expectedUserId: string;
  requestId: string;
};
export type productMeasurementDeletionMutation$data = {
  readonly requestProductMeasurementDeletion: {
    readonly completedAt: string | null | undefined;
    readonly cutoffAt: string | null | undefined;
    readonly id: string;
    readonly providerStatus: string;
    readonly requestedAt: string | null | undefined;
    readonly scopeKind: string;
    readonly status: string;
  } | null | undefined;
};
export type productMeasurementDeletionMutation = {
  response: productMeasurementDeletionMutation$data;
  variables: productMeasurementDeletionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "expectedAccountId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "expectedUserId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "requestId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "expectedAccountId",
        "variableName": "expectedAccountId"
      },
      {
        "kind": "Variable",
        "name": "expectedUserId",
        "variableName": "expectedUserId"
      },
      {
        "kind": "Variable",
        "name": "requestId",
        "variableName": "requestId"
      }
    ],
    "concreteType": "ProductMeasurementDeletion",
    "kind": "LinkedField",
    "name": "requestProductMeasurementDeletion",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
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
        "name": "status",
        "storageKey": null
      },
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
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "productMeasurementDeletionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "productMeasurementDeletionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "bac21367bbe0678d032a1ef8adc5aa24",
    "id": null,
    "metadata": {},
    "name": "productMeasurementDeletionMutation",
    "operationKind": "mutation",
    "text": "mutation productMeasurementDeletionMutation(\n  $expectedAccountId: ID!\n  $expectedUserId: ID!\n  $requestId: ID!\n) {\n  requestProductMeasurementDeletion(expectedAccountId: $expectedAccountId, expectedUserId: $expectedUserId, requestId: $requestId) {\n    id\n    scopeKind\n    status\n    providerStatus\n    cutoffAt\n    requestedAt\n    completedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "ad0833f760fe634cbc48d319523136cb";

export default node;
