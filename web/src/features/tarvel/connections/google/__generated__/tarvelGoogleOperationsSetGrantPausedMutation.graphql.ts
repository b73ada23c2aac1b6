/**
 * @generated SignedSource<<61275f06d49637b6fad9dcc5e6d092cb>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelGoogleOperationsSetGrantPausedMutation$variables = {
  grantId: string;
  paused: boolean;
};
export type tarvelGoogleOperationsSetGrantPausedMutation$data = {
  readonly setTarvelGoogleGrantPaused: {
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
export type tarvelGoogleOperationsSetGrantPausedMutation = {
  response: tarvelGoogleOperationsSetGrantPausedMutation$data;
  variables: tarvelGoogleOperationsSetGrantPausedMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "grantId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "paused"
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
      },
      {
        "kind": "Variable",
        "name": "paused",
        "variableName": "paused"
      }
    ],
    "concreteType": "GoogleGrant",
    "kind": "LinkedField",
    "name": "setTarvelGoogleGrantPaused",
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
    "name": "tarvelGoogleOperationsSetGrantPausedMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelGoogleOperationsSetGrantPausedMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "2c5e9a6c039b37ff36955675e51b216f",
    "id": null,
    "metadata": {},
    "name": "tarvelGoogleOperationsSetGrantPausedMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelGoogleOperationsSetGrantPausedMutation(\n  $grantId: ID!\n  $paused: Boolean!\n) {\n  setTarvelGoogleGrantPaused(grantId: $grantId, paused: $paused) {\n    id\n    product\n    accountEmail\n    connectionId\n    state\n    scope\n    shareState\n    capabilities\n    allowedWriteActions\n    items {\n      id\n      kind\n      displayName\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "eeaf7efb425c0a91293cffcf1623122a";

export default node;
