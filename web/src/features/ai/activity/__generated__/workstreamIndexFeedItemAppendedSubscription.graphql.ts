/**
 * @generated SignedSource<<5356f0279b4e61b2152ded5a839a672b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workstreamIndexFeedItemAppendedSubscription$variables = {
  workstreamId: string;
};
export type workstreamIndexFeedItemAppendedSubscription$data = {
  readonly workstreamFeedItemAppended: {
    readonly __typename: string;
    readonly createdAt: string;
    readonly id: string;
    readonly kind: string;
  };
};
export type workstreamIndexFeedItemAppendedSubscription = {
  response: workstreamIndexFeedItemAppendedSubscription$data;
  variables: workstreamIndexFeedItemAppendedSubscription$variables;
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
    "concreteType": null,
    "kind": "LinkedField",
    "name": "workstreamFeedItemAppended",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "__typename",
        "storageKey": null
      },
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
        "name": "kind",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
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
    "name": "workstreamIndexFeedItemAppendedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexFeedItemAppendedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "cde1f3e17bc627b9bcf4d37b1b651cb1",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexFeedItemAppendedSubscription",
    "operationKind": "subscription",
    "text": "subscription workstreamIndexFeedItemAppendedSubscription(\n  $workstreamId: ID!\n) {\n  workstreamFeedItemAppended(workstreamId: $workstreamId) {\n    __typename\n    id\n    kind\n    createdAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "c4d6dd441dba761e455dbbb22bc25753";

export default node;
