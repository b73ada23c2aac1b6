/**
 * @generated SignedSource<<554d0edeaf7d280f6d169b23a674ae3a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelGoogleOperationsUpdateGrantPolicyMutation$variables = {
  allowedWriteActions?: ReadonlyArray<string> | null | undefined;
  grantId: string;
  scope?: string | null | undefined;
};
export type tarvelGoogleOperationsUpdateGrantPolicyMutation$data = {
  readonly updateTarvelGoogleGrantPolicy: {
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
export type tarvelGoogleOperationsUpdateGrantPolicyMutation = {
  response: tarvelGoogleOperationsUpdateGrantPolicyMutation$data;
  variables: tarvelGoogleOperationsUpdateGrantPolicyMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "allowedWriteActions"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "grantId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "scope"
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "allowedWriteActions",
        "variableName": "allowedWriteActions"
      },
      {
        "kind": "Variable",
        "name": "grantId",
        "variableName": "grantId"
      },
      {
        "kind": "Variable",
        "name": "scope",
        "variableName": "scope"
      }
    ],
    "concreteType": "GoogleGrant",
    "kind": "LinkedField",
    "name": "updateTarvelGoogleGrantPolicy",
    "plural": false,
    "selections": [
      (v3/*:: as any*/),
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
          (v3/*:: as any*/),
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelGoogleOperationsUpdateGrantPolicyMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelGoogleOperationsUpdateGrantPolicyMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "de9e97a5ea5d70fc4a065592ad7f44a5",
    "id": null,
    "metadata": {},
    "name": "tarvelGoogleOperationsUpdateGrantPolicyMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelGoogleOperationsUpdateGrantPolicyMutation(\n  $grantId: ID!\n  $allowedWriteActions: [String!]\n  $scope: String\n) {\n  updateTarvelGoogleGrantPolicy(grantId: $grantId, allowedWriteActions: $allowedWriteActions, scope: $scope) {\n    id\n    product\n    accountEmail\n    connectionId\n    state\n    scope\n    shareState\n    capabilities\n    allowedWriteActions\n    items {\n      id\n      kind\n      displayName\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "4b66d75a15e8a0962b486e2a87256fbb";

export default node;
