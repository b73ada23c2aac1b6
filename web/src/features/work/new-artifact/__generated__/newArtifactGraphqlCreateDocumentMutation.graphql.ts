/**
 * @generated SignedSource<<2129b3558c7781556a6ea17936e5fd0a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateDocumentInput = {
  tarvelId?: string | null | undefined;
  title: string;
};
export type newArtifactGraphqlCreateDocumentMutation$variables = {
  input: CreateDocumentInput;
};
export type newArtifactGraphqlCreateDocumentMutation$data = {
  readonly createDocument: {
    readonly id: string;
    readonly tarvelId: string;
    readonly tarvelName: string;
  };
};
export type newArtifactGraphqlCreateDocumentMutation = {
  response: newArtifactGraphqlCreateDocumentMutation$data;
  variables: newArtifactGraphqlCreateDocumentMutation$variables;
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
    "name": "createDocument",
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
    "name": "newArtifactGraphqlCreateDocumentMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "newArtifactGraphqlCreateDocumentMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "681919bb4b3f207378bcec1acb1b91c8",
    "id": null,
    "metadata": {},
    "name": "newArtifactGraphqlCreateDocumentMutation",
    "operationKind": "mutation",
    "text": "mutation newArtifactGraphqlCreateDocumentMutation(\n  $input: CreateDocumentInput!\n) {\n  createDocument(input: $input) {\n    id\n    tarvelId\n    tarvelName\n  }\n}\n"
  }
};
})();

(node as any).hash = "ab1710bbcef1cf1adbd5184967144b16";

export default node;
