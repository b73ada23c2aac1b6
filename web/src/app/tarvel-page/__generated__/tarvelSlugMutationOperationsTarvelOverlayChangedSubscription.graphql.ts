/**
 * @generated SignedSource<<140a61afbe4b48def09a1e423d259c01>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsTarvelOverlayChangedSubscription$variables = {
  accountId: string;
  tarvelId: string;
};
export type tarvelSlugMutationOperationsTarvelOverlayChangedSubscription$data = {
  readonly tarvelOverlayChanged: {
    readonly archiveForSide: boolean;
    readonly color: string | null | undefined;
    readonly icon: string | null | undefined;
    readonly sidebarName: string | null | undefined;
    readonly tarvelId: string;
  };
};
export type tarvelSlugMutationOperationsTarvelOverlayChangedSubscription = {
  response: tarvelSlugMutationOperationsTarvelOverlayChangedSubscription$data;
  variables: tarvelSlugMutationOperationsTarvelOverlayChangedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelOverlay",
    "kind": "LinkedField",
    "name": "tarvelOverlayChanged",
    "plural": false,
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
        "name": "sidebarName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "color",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "icon",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "archiveForSide",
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
    "name": "tarvelSlugMutationOperationsTarvelOverlayChangedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsTarvelOverlayChangedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "8e46a75a122b937435dfd210dbcaccd0",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsTarvelOverlayChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription tarvelSlugMutationOperationsTarvelOverlayChangedSubscription(\n  $accountId: ID!\n  $tarvelId: ID!\n) {\n  tarvelOverlayChanged(accountId: $accountId, tarvelId: $tarvelId) {\n    tarvelId\n    sidebarName\n    color\n    icon\n    archiveForSide\n  }\n}\n"
  }
};
})();

(node as any).hash = "dd14b0928f4e30f9d5ba1de80ba53848";

export default node;
