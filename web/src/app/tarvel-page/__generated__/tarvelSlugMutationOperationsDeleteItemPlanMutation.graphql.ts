/**
 * @generated SignedSource<<bebb6cf03896a62ce00ddc5acf7b51f0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsDeleteItemPlanMutation$variables = {
  id: string;
};
export type tarvelSlugMutationOperationsDeleteItemPlanMutation$data = {
  readonly deleteTarvelPlan: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsDeleteItemPlanMutation = {
  response: tarvelSlugMutationOperationsDeleteItemPlanMutation$data;
  variables: tarvelSlugMutationOperationsDeleteItemPlanMutation$variables;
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
    "name": "deleteTarvelPlan",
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
    "name": "tarvelSlugMutationOperationsDeleteItemPlanMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsDeleteItemPlanMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "9ed9bfbda8306422800af9d3121cfce3",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsDeleteItemPlanMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsDeleteItemPlanMutation(\n  $id: ID!\n) {\n  deleteTarvelPlan(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "c3e0dce6f2bc08a270fa0bc2f5590460";

export default node;
