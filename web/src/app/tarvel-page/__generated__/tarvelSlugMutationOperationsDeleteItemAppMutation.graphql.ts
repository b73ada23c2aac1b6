/**
 * @generated SignedSource<<f54dc56cd250b682c3c4d98518a1720b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsDeleteItemAppMutation$variables = {
  id: string;
};
export type tarvelSlugMutationOperationsDeleteItemAppMutation$data = {
  readonly deleteTarvelApp: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsDeleteItemAppMutation = {
  response: tarvelSlugMutationOperationsDeleteItemAppMutation$data;
  variables: tarvelSlugMutationOperationsDeleteItemAppMutation$variables;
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
    "name": "deleteTarvelApp",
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
    "name": "tarvelSlugMutationOperationsDeleteItemAppMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsDeleteItemAppMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c7704c6d5091500b123a3d8b0468a5f7",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsDeleteItemAppMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsDeleteItemAppMutation(\n  $id: ID!\n) {\n  deleteTarvelApp(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "d49254130ce3ae0b6c86c2d8d83655d3";

export default node;
