/**
 * @generated SignedSource<<9b4880160d71f592a2f32d7edf83d88e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type nativeEmailOperationsCreateMutation$variables = {
  localPart: string;
  tarvelId: string;
};
export type nativeEmailOperationsCreateMutation$data = {
  readonly createTarvelEmailAddress: {
    readonly address: string;
    readonly createdAt: string;
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly localPart: string;
    readonly status: string;
    readonly tarvelId: string;
  };
};
export type nativeEmailOperationsCreateMutation = {
  response: nativeEmailOperationsCreateMutation$data;
  variables: nativeEmailOperationsCreateMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "localPart"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "localPart",
        "variableName": "localPart"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelEmailAddress",
    "kind": "LinkedField",
    "name": "createTarvelEmailAddress",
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
    "name": "nativeEmailOperationsCreateMutation",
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
    "name": "nativeEmailOperationsCreateMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "af3b3bd1bfacb1ee25b156e1bc9b2bc9",
    "id": null,
    "metadata": {},
    "name": "nativeEmailOperationsCreateMutation",
    "operationKind": "mutation",
    "text": "mutation nativeEmailOperationsCreateMutation(\n  $tarvelId: ID!\n  $localPart: String!\n) {\n  createTarvelEmailAddress(tarvelId: $tarvelId, localPart: $localPart) {\n    id\n    tarvelId\n    localPart\n    address\n    displayName\n    status\n    createdAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "dfb60724d8096e850ce8bdeb5c4aa5dc";

export default node;
