/**
 * @generated SignedSource<<73e3a782484ce52baa87dc972266a46f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription$variables = {
  rootMessageId: string;
  tarvelId: string;
};
export type tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription$data = {
  readonly attachedWorkstreamFeedItemAppended: {
    readonly createdAt: string | null | undefined;
    readonly id: string;
    readonly kind: string | null | undefined;
    readonly payload: unknown | null | undefined;
    readonly workstreamId: string;
  };
};
export type tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription = {
  response: tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription$data;
  variables: tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "rootMessageId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "rootMessageId",
        "variableName": "rootMessageId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "AttachedWorkstreamFeedItem",
    "kind": "LinkedField",
    "name": "attachedWorkstreamFeedItemAppended",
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
        "name": "workstreamId",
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "payload",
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
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription",
    "selections": (v2/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "9289f1678828311b650eb14b4499d3b3",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription",
    "operationKind": "subscription",
    "text": "subscription tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription(\n  $tarvelId: ID!\n  $rootMessageId: ID!\n) {\n  attachedWorkstreamFeedItemAppended(tarvelId: $tarvelId, rootMessageId: $rootMessageId) {\n    id\n    workstreamId\n    kind\n    createdAt\n    payload\n  }\n}\n"
  }
};
})();

(node as any).hash = "abbf94f29e505b272a31a08021bd8525";

export default node;
