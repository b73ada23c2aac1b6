/**
 * @generated SignedSource<<029b75ecde752975d7aac44387e0af8f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateDatatableInput = {
  name: string;
  requestId?: string | null | undefined;
  tarvelId?: string | null | undefined;
};
export type newArtifactGraphqlCreateDatatableMutation$variables = {
  input: CreateDatatableInput;
};
export type newArtifactGraphqlCreateDatatableMutation$data = {
  readonly createDatatable: {
    readonly id: string;
    readonly tarvelId: string;
    readonly tarvelName: string;
  };
};
export type newArtifactGraphqlCreateDatatableMutation = {
  response: newArtifactGraphqlCreateDatatableMutation$data;
  variables: newArtifactGraphqlCreateDatatableMutation$variables;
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
    "name": "createDatatable",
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
    "name": "newArtifactGraphqlCreateDatatableMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "newArtifactGraphqlCreateDatatableMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d28521b266e3681dafc8f843894b5602",
    "id": null,
    "metadata": {},
    "name": "newArtifactGraphqlCreateDatatableMutation",
    "operationKind": "mutation",
    "text": "mutation newArtifactGraphqlCreateDatatableMutation(\n  $input: CreateDatatableInput!\n) {\n  createDatatable(input: $input) {\n    id\n    tarvelId\n    tarvelName\n  }\n}\n"
  }
};
})();

(node as any).hash = "ffddb2bec8c720ccc1863fb01576eda5";

export default node;
