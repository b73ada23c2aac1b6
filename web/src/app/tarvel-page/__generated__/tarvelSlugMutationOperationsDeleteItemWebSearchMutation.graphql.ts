/**
 * @generated SignedSource<<49de3269baad2b5595af74febccb51f1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsDeleteItemWebSearchMutation$variables = {
  id: string;
};
export type tarvelSlugMutationOperationsDeleteItemWebSearchMutation$data = {
  readonly deleteTarvelWebSearch: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsDeleteItemWebSearchMutation = {
  response: tarvelSlugMutationOperationsDeleteItemWebSearchMutation$data;
  variables: tarvelSlugMutationOperationsDeleteItemWebSearchMutation$variables;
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
    "name": "deleteTarvelWebSearch",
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
    "name": "tarvelSlugMutationOperationsDeleteItemWebSearchMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsDeleteItemWebSearchMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "f35ba680cd2e97927dba9946e54f8583",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsDeleteItemWebSearchMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsDeleteItemWebSearchMutation(\n  $id: ID!\n) {\n  deleteTarvelWebSearch(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "a37ee7c5899d83c93d8d6a30e7605361";

export default node;
