/**
 * @generated SignedSource<<c8d0fbf97a8e0b826a3570ddd3b73c4d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workstreamIndexWorkstreamUpdatedSubscription$variables = {
  workstreamId: string;
};
export type workstreamIndexWorkstreamUpdatedSubscription$data = {
  readonly workstreamUpdated: {
    readonly changedFields: ReadonlyArray<string>;
    readonly occurredAt: string;
    readonly workstreamId: string;
  };
};
export type workstreamIndexWorkstreamUpdatedSubscription = {
  response: workstreamIndexWorkstreamUpdatedSubscription$data;
  variables: workstreamIndexWorkstreamUpdatedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "workstreamId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "workstreamId",
        "variableName": "workstreamId"
      }
    ],
    "concreteType": "WorkstreamUpdatedEvent",
    "kind": "LinkedField",
    "name": "workstreamUpdated",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "workstreamId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "changedFields",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "occurredAt",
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
    "name": "workstreamIndexWorkstreamUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexWorkstreamUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "57542dc4227f6a3d3df69c7c1b6a75ca",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexWorkstreamUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription workstreamIndexWorkstreamUpdatedSubscription(\n  $workstreamId: ID!\n) {\n  workstreamUpdated(workstreamId: $workstreamId) {\n    workstreamId\n    changedFields\n    occurredAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "5f2761d6fcb0d92d72eddcc66562914f";

export default node;
