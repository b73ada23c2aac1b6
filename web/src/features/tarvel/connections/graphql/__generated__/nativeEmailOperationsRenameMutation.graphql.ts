/**
 * @generated SignedSource<<3358b7a428f7c99d346bcbe5f5ef00c6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type nativeEmailOperationsRenameMutation$variables = {
  id: string;
  localPart: string;
};
export type nativeEmailOperationsRenameMutation$data = {
  readonly renameTarvelEmailAddress: {
    readonly address: string;
    readonly createdAt: string;
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly localPart: string;
    readonly status: string;
    readonly tarvelId: string;
  };
};
export type nativeEmailOperationsRenameMutation = {
  response: nativeEmailOperationsRenameMutation$data;
  variables: nativeEmailOperationsRenameMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "localPart"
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
      },
      {
        "kind": "Variable",
        "name": "localPart",
        "variableName": "localPart"
      }
    ],
    "concreteType": "TarvelEmailAddress",
    "kind": "LinkedField",
    "name": "renameTarvelEmailAddress",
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
    "name": "nativeEmailOperationsRenameMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "nativeEmailOperationsRenameMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "47bf6d5da2d4d2d3b8127961f3193003",
    "id": null,
    "metadata": {},
    "name": "nativeEmailOperationsRenameMutation",
    "operationKind": "mutation",
    "text": "mutation nativeEmailOperationsRenameMutation(\n  $id: ID!\n  $localPart: String!\n) {\n  renameTarvelEmailAddress(id: $id, localPart: $localPart) {\n    id\n    tarvelId\n    localPart\n    address\n    displayName\n    status\n    createdAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "5ff373911b9489e14864ad25b1d3e13e";

export default node;
