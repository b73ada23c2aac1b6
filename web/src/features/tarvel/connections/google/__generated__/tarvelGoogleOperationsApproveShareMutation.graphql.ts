/**
 * @generated SignedSource<<25ed15c5c14adb5fdf587b7866ad1c08>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelGoogleOperationsApproveShareMutation$variables = {
  grantId: string;
};
export type tarvelGoogleOperationsApproveShareMutation$data = {
  readonly approveTarvelGoogleShare: {
    readonly accountEmail: string;
    readonly allowedWriteActions: ReadonlyArray<string>;
    readonly capabilities: ReadonlyArray<string>;
    readonly connectionId: string | null | undefined;
    readonly id: string;
    readonly items: ReadonlyArray<{
      readonly displayName: string | null | undefined;
      readonly id: string;
      readonly kind: string;
    }>;
    readonly product: string;
    readonly scope: string;
    readonly shareState: string;
    readonly state: string;
  };
};
export type tarvelGoogleOperationsApproveShareMutation = {
  response: tarvelGoogleOperationsApproveShareMutation$data;
  variables: tarvelGoogleOperationsApproveShareMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "grantId"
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
        "name": "grantId",
        "variableName": "grantId"
      }
    ],
    "concreteType": "GoogleGrant",
    "kind": "LinkedField",
    "name": "approveTarvelGoogleShare",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "product",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "accountEmail",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "connectionId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "state",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "scope",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "shareState",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "capabilities",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "allowedWriteActions",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "GoogleGrantItem",
        "kind": "LinkedField",
        "name": "items",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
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
            "name": "displayName",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelGoogleOperationsApproveShareMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelGoogleOperationsApproveShareMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "44c3c6729b27bf9b609910364a244d7e",
    "id": null,
    "metadata": {},
    "name": "tarvelGoogleOperationsApproveShareMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelGoogleOperationsApproveShareMutation(\n  $grantId: ID!\n) {\n  approveTarvelGoogleShare(grantId: $grantId) {\n    id\n    product\n    accountEmail\n    connectionId\n    state\n    scope\n    shareState\n    capabilities\n    allowedWriteActions\n    items {\n      id\n      kind\n      displayName\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "ae0532933c4e8cb332e1f5e75bdaba8a";

export default node;
