/**
 * @generated SignedSource<<c08fc3ab85d9cd66beb8654d01d8fdbb>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlUpdateDocumentMutation$variables = {
  expectedRevision: number;
  id: string;
  title?: string | null | undefined;
};
export type artifactGraphqlUpdateDocumentMutation$data = {
  readonly updateDocument: {
    readonly id: string;
    readonly revision: number | null | undefined;
    readonly title: string | null | undefined;
  } | null | undefined;
};
export type artifactGraphqlUpdateDocumentMutation = {
  response: artifactGraphqlUpdateDocumentMutation$data;
  variables: artifactGraphqlUpdateDocumentMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedRevision"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "title"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "expectedRevision",
        "variableName": "expectedRevision"
      },
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "title",
        "variableName": "title"
      }
    ],
    "concreteType": "Document",
    "kind": "LinkedField",
    "name": "updateDocument",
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
        "name": "title",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "revision",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlUpdateDocumentMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlUpdateDocumentMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "03926e1d1153b0e4435cef7f1132899a",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlUpdateDocumentMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlUpdateDocumentMutation(\n  $id: ID!\n  $expectedRevision: Int!\n  $title: String\n) {\n  updateDocument(id: $id, expectedRevision: $expectedRevision, title: $title) {\n    id\n    title\n    revision\n  }\n}\n"
  }
};
})();

(node as any).hash = "6dc10fc6b4642d0f2045461ad410118b";

export default node;
