/**
 * @generated SignedSource<<1aa00f93eb7c837fde46873a803a1fa4>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type nativeEmailOperationsUpdateMutation$variables = {
  displayName?: string | null | undefined;
  id: string;
};
export type nativeEmailOperationsUpdateMutation$data = {
  readonly updateTarvelEmailAddress: {
    readonly address: string;
    readonly createdAt: string;
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly localPart: string;
    readonly status: string;
    readonly tarvelId: string;
  };
};
export type nativeEmailOperationsUpdateMutation = {
  response: nativeEmailOperationsUpdateMutation$data;
  variables: nativeEmailOperationsUpdateMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "displayName"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "displayName",
        "variableName": "displayName"
      },
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "TarvelEmailAddress",
    "kind": "LinkedField",
    "name": "updateTarvelEmailAddress",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "nativeEmailOperationsUpdateMutation",
    "selections": (v2/*:: as any*/),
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
    "name": "nativeEmailOperationsUpdateMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "f65c2cfdce7e1fb7c34e6e615b0d5773",
    "id": null,
    "metadata": {},
    "name": "nativeEmailOperationsUpdateMutation",
    "operationKind": "mutation",
    "text": "mutation nativeEmailOperationsUpdateMutation(\n  $id: ID!\n  $displayName: String\n) {\n  updateTarvelEmailAddress(id: $id, displayName: $displayName) {\n    id\n    tarvelId\n    localPart\n    address\n    displayName\n    status\n    createdAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "36ab0160bfd0925a2fab628c31278bc1";

export default node;
