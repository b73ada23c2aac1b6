/**
 * @generated SignedSource<<bc2278aa58695b45d1aad17a7f734252>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelGoogleOperationsHomeQuery$variables = {
  tarvelId: string;
};
export type tarvelGoogleOperationsHomeQuery$data = {
  readonly tarvelGoogleHome: {
    readonly grants: ReadonlyArray<{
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
    }>;
    readonly tarvelId: string;
    readonly viewerCanApproveShares: boolean;
  };
};
export type tarvelGoogleOperationsHomeQuery = {
  response: tarvelGoogleOperationsHomeQuery$data;
  variables: tarvelGoogleOperationsHomeQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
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
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelGoogleHome",
    "kind": "LinkedField",
    "name": "tarvelGoogleHome",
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
        "name": "viewerCanApproveShares",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "GoogleGrant",
        "kind": "LinkedField",
        "name": "grants",
        "plural": true,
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
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelGoogleOperationsHomeQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelGoogleOperationsHomeQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "3fce55e1e6d43d063edd0acec09946f5",
    "id": null,
    "metadata": {},
    "name": "tarvelGoogleOperationsHomeQuery",
    "operationKind": "query",
    "text": "query tarvelGoogleOperationsHomeQuery(\n  $tarvelId: ID!\n) {\n  tarvelGoogleHome(tarvelId: $tarvelId) {\n    tarvelId\n    viewerCanApproveShares\n    grants {\n      id\n      product\n      accountEmail\n      connectionId\n      state\n      scope\n      shareState\n      capabilities\n      allowedWriteActions\n      items {\n        id\n        kind\n        displayName\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "a5510082a493986255621b253fa48a94";

export default node;
