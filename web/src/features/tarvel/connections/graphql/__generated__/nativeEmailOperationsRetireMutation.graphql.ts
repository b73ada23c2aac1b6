/**
 * @generated SignedSource<<ee9a5101ef04748b6975a3cbd14788ca>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type nativeEmailOperationsRetireMutation$variables = {
  id: string;
};
export type nativeEmailOperationsRetireMutation$data = {
  readonly retireTarvelEmailAddress: {
    readonly address: string;
    readonly createdAt: string;
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly localPart: string;
    readonly status: string;
    readonly tarvelId: string;
  };
};
export type nativeEmailOperationsRetireMutation = {
  response: nativeEmailOperationsRetireMutation$data;
  variables: nativeEmailOperationsRetireMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "TarvelEmailAddress",
    "kind": "LinkedField",
    "name": "retireTarvelEmailAddress",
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
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "localPart",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "address",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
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
    "name": "nativeEmailOperationsRetireMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "nativeEmailOperationsRetireMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c05b88d499cd51c4bfaf5b286e07c589",
    "id": null,
    "metadata": {},
    "name": "nativeEmailOperationsRetireMutation",
    "operationKind": "mutation",
    "text": "mutation nativeEmailOperationsRetireMutation(\n  $id: ID!\n) {\n  retireTarvelEmailAddress(id: $id) {\n    id\n    tarvelId\n    localPart\n    address\n    displayName\n    status\n    createdAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "579c1e6fdbf88d7327b4fb1102123855";

export default node;
