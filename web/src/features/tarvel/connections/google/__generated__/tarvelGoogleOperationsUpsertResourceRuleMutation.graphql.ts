/**
 * @generated SignedSource<<4cae3ab95dd5029df4c4a3b2b1ece473>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type GoogleResourceRuleInput = {
  displayName?: string | null | undefined;
  grantId: string;
  kind: string;
  query?: string | null | undefined;
  resourceId?: string | null | undefined;
};
export type tarvelGoogleOperationsUpsertResourceRuleMutation$variables = {
  input: GoogleResourceRuleInput;
};
export type tarvelGoogleOperationsUpsertResourceRuleMutation$data = {
  readonly upsertTarvelGoogleResourceRule: {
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
export type tarvelGoogleOperationsUpsertResourceRuleMutation = {
  response: tarvelGoogleOperationsUpsertResourceRuleMutation$data;
  variables: tarvelGoogleOperationsUpsertResourceRuleMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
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
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "GoogleGrant",
    "kind": "LinkedField",
    "name": "upsertTarvelGoogleResourceRule",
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
    "name": "tarvelGoogleOperationsUpsertResourceRuleMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelGoogleOperationsUpsertResourceRuleMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "17a2541249d894c91fce45376e6efe0b",
    "id": null,
    "metadata": {},
    "name": "tarvelGoogleOperationsUpsertResourceRuleMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelGoogleOperationsUpsertResourceRuleMutation(\n  $input: GoogleResourceRuleInput!\n) {\n  upsertTarvelGoogleResourceRule(input: $input) {\n    id\n    product\n    accountEmail\n    connectionId\n    state\n    scope\n    shareState\n    capabilities\n    allowedWriteActions\n    items {\n      id\n      kind\n      displayName\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "f4d3eb5fd2aac0fe50e345f1629be9b3";

export default node;
