/**
 * @generated SignedSource<<8343cdeb71bd2d11541a80bfb6970fe1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsDeleteFileMutation$variables = {
  id: string;
};
export type tarvelTypeHomeOperationsDeleteFileMutation$data = {
  readonly deleteTarvelFile: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelTypeHomeOperationsDeleteFileMutation = {
  response: tarvelTypeHomeOperationsDeleteFileMutation$data;
  variables: tarvelTypeHomeOperationsDeleteFileMutation$variables;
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
    "concreteType": "DeletedTarvelItem",
    "kind": "LinkedField",
    "name": "deleteTarvelFile",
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
        "name": "kind",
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
    "name": "tarvelTypeHomeOperationsDeleteFileMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsDeleteFileMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ccd9ca730b6d377616aabaf6e75718ef",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsDeleteFileMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTypeHomeOperationsDeleteFileMutation(\n  $id: ID!\n) {\n  deleteTarvelFile(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "92139da2a214cbc311c1a8994a5f74ca";

export default node;
