/**
 * @generated SignedSource<<133052477c8f17c7b44b0d65fe1cf32c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateWebSearchInput = {
  clientRequestId?: string | null | undefined;
  query: string;
  tarvelId?: string | null | undefined;
};
export type newArtifactGraphqlCreateWebSearchMutation$variables = {
  input: CreateWebSearchInput;
};
export type newArtifactGraphqlCreateWebSearchMutation$data = {
  readonly createWebSearch: {
    readonly id: string;
    readonly tarvelId: string;
    readonly tarvelName: string;
  };
};
export type newArtifactGraphqlCreateWebSearchMutation = {
  response: newArtifactGraphqlCreateWebSearchMutation$data;
  variables: newArtifactGraphqlCreateWebSearchMutation$variables;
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
    "name": "createWebSearch",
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
    "name": "newArtifactGraphqlCreateWebSearchMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "newArtifactGraphqlCreateWebSearchMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b8f205469073656e1c19a6fb0f0f4710",
    "id": null,
    "metadata": {},
    "name": "newArtifactGraphqlCreateWebSearchMutation",
    "operationKind": "mutation",
    "text": "mutation newArtifactGraphqlCreateWebSearchMutation(\n  $input: CreateWebSearchInput!\n) {\n  createWebSearch(input: $input) {\n    id\n    tarvelId\n    tarvelName\n  }\n}\n"
  }
};
})();

(node as any).hash = "5be9b494aeb30a8a154f831f64351e49";

export default node;
