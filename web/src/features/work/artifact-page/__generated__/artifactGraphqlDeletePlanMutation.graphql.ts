/**
 * @generated SignedSource<<cee72fb4f420f51d9b79004cf97fee11>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDeletePlanMutation$variables = {
  id: string;
};
export type artifactGraphqlDeletePlanMutation$data = {
  readonly deleteTarvelPlan: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type artifactGraphqlDeletePlanMutation = {
  response: artifactGraphqlDeletePlanMutation$data;
  variables: artifactGraphqlDeletePlanMutation$variables;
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
    "name": "artifactGraphqlDeletePlanMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlDeletePlanMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "3f0d6f1c0fca87d0089786455942c20d",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDeletePlanMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlDeletePlanMutation(\n  $id: ID!\n) {\n  deleteTarvelPlan(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "50fa62552009fa1c797dd661183a9060";

export default node;
