/**
 * @generated SignedSource<<8f585fa4c9d80c586556a1b420b11738>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelGoogleOperationsCreateGrantMutation$variables = {
  product: string;
  tarvelId: string;
};
export type tarvelGoogleOperationsCreateGrantMutation$data = {
  readonly createTarvelGoogleGrant: {
    readonly grant: {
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
    readonly pickerSession: {
      readonly accessToken: string | null | undefined;
      readonly appId: string | null | undefined;
      readonly developerKey: string | null | undefined;
      readonly expiresAt: string | null | undefined;
    } | null | undefined;
  };
};
export type tarvelGoogleOperationsCreateGrantMutation = {
  response: tarvelGoogleOperationsCreateGrantMutation$data;
  variables: tarvelGoogleOperationsCreateGrantMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "product"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "product",
        "variableName": "product"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "GoogleGrantCreated",
    "kind": "LinkedField",
    "name": "createTarvelGoogleGrant",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "GoogleGrant",
        "kind": "LinkedField",
        "name": "grant",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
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
              (v2/*:: as any*/),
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
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "GooglePickerSession",
        "kind": "LinkedField",
        "name": "pickerSession",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "accessToken",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "expiresAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "developerKey",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "appId",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelGoogleOperationsCreateGrantMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelGoogleOperationsCreateGrantMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "176ad9737f975170a6a500f8130a9d7d",
    "id": null,
    "metadata": {},
    "name": "tarvelGoogleOperationsCreateGrantMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelGoogleOperationsCreateGrantMutation(\n  $tarvelId: ID!\n  $product: String!\n) {\n  createTarvelGoogleGrant(tarvelId: $tarvelId, product: $product) {\n    grant {\n      id\n      product\n      accountEmail\n      connectionId\n      state\n      scope\n      shareState\n      capabilities\n      allowedWriteActions\n      items {\n        id\n        kind\n        displayName\n      }\n    }\n    pickerSession {\n      accessToken\n      expiresAt\n      developerKey\n      appId\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "ef585b0340661b1d4a6a978cdcd18bbf";

export default node;
