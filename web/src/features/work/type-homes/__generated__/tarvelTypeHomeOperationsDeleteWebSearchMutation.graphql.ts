/**
 * @generated SignedSource<<5ea51957742de9f74432596257f46d8e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsDeleteWebSearchMutation$variables = {
  id: string;
};
export type tarvelTypeHomeOperationsDeleteWebSearchMutation$data = {
  readonly deleteTarvelWebSearch: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelTypeHomeOperationsDeleteWebSearchMutation = {
  response: tarvelTypeHomeOperationsDeleteWebSearchMutation$data;
  variables: tarvelTypeHomeOperationsDeleteWebSearchMutation$variables;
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
    "name": "tarvelTypeHomeOperationsDeleteWebSearchMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsDeleteWebSearchMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "456f959ef63691cfb8e2593fba7f2e31",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsDeleteWebSearchMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTypeHomeOperationsDeleteWebSearchMutation(\n  $id: ID!\n) {\n  deleteTarvelWebSearch(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "baaf1fca0e2d7d2015364083f3089c31";

export default node;
