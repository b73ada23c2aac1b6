/**
 * @generated SignedSource<<361789bc0f9de6867114c78347184a7d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreatePlanInput = {
  tarvelId?: string | null | undefined;
  title: string;
};
export type newArtifactGraphqlCreatePlanMutation$variables = {
  input: CreatePlanInput;
};
export type newArtifactGraphqlCreatePlanMutation$data = {
  readonly createPlan: {
    readonly id: string;
    readonly tarvelId: string;
    readonly tarvelName: string;
  };
};
export type newArtifactGraphqlCreatePlanMutation = {
  response: newArtifactGraphqlCreatePlanMutation$data;
  variables: newArtifactGraphqlCreatePlanMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "NewArtifact",
    "kind": "LinkedField",
    "name": "createPlan",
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
        "name": "tarvelName",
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
    "name": "newArtifactGraphqlCreatePlanMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "newArtifactGraphqlCreatePlanMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d133c6ba3cc8cf26c7e94963b1d254c2",
    "id": null,
    "metadata": {},
    "name": "newArtifactGraphqlCreatePlanMutation",
    "operationKind": "mutation",
    "text": "mutation newArtifactGraphqlCreatePlanMutation(\n  $input: CreatePlanInput!\n) {\n  createPlan(input: $input) {\n    id\n    tarvelId\n    tarvelName\n  }\n}\n"
  }
};
})();

(node as any).hash = "831fd4a9fddca3fd9d38f776e874fd6f";

export default node;
