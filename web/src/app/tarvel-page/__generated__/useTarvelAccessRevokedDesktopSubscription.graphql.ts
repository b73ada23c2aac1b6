/**
 * @generated SignedSource<<2dc4381bca661260657e83b1a34331ce>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelAccessRevokedDesktopSubscription$variables = {
  accountId: string;
};
export type useTarvelAccessRevokedDesktopSubscription$data = {
  readonly tarvelAccessRevoked: {
    readonly accountId: string;
    readonly tarvelId: string;
    readonly userIds: ReadonlyArray<string> | null | undefined;
  };
};
export type useTarvelAccessRevokedDesktopSubscription = {
  response: useTarvelAccessRevokedDesktopSubscription$data;
  variables: useTarvelAccessRevokedDesktopSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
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
      }
    ],
    "concreteType": "TarvelAccessRevokedEvent",
    "kind": "LinkedField",
    "name": "tarvelAccessRevoked",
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
        "name": "accountId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "userIds",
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
    "name": "useTarvelAccessRevokedDesktopSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelAccessRevokedDesktopSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "f605a57b2f2c3fe03ca4052ffe455368",
    "id": null,
    "metadata": {},
    "name": "useTarvelAccessRevokedDesktopSubscription",
    "operationKind": "subscription",
    "text": "subscription useTarvelAccessRevokedDesktopSubscription(\n  $accountId: ID!\n) {\n  tarvelAccessRevoked(accountId: $accountId) {\n    tarvelId\n    accountId\n    userIds\n  }\n}\n"
  }
};
})();

(node as any).hash = "c66183d54431947a19e0d54e4f391042";

export default node;
