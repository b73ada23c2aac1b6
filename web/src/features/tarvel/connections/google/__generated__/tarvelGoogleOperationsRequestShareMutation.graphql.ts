/**
 * @generated SignedSource<<55de079e6ba7f885739a3f0a01c1e98a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelGoogleOperationsRequestShareMutation$variables = {
  grantId: string;
};
export type tarvelGoogleOperationsRequestShareMutation$data = {
  readonly requestTarvelGoogleShare: {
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
export type tarvelGoogleOperationsRequestShareMutation = {
  response: tarvelGoogleOperationsRequestShareMutation$data;
  variables: tarvelGoogleOperationsRequestShareMutation$variables;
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
    "name": "requestTarvelGoogleShare",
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
    "name": "tarvelGoogleOperationsRequestShareMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelGoogleOperationsRequestShareMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "9c9f83f7ed2fa372869c7d731d655640",
    "id": null,
    "metadata": {},
    "name": "tarvelGoogleOperationsRequestShareMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelGoogleOperationsRequestShareMutation(\n  $grantId: ID!\n) {\n  requestTarvelGoogleShare(grantId: $grantId) {\n    id\n    product\n    accountEmail\n    connectionId\n    state\n    scope\n    shareState\n    capabilities\n    allowedWriteActions\n    items {\n      id\n      kind\n      displayName\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "1a69ac6520637e537b7777a64cd5ef62";

export default node;
