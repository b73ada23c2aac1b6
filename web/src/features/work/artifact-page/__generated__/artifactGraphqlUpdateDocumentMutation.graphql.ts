/**
 * @generated SignedSource<<10e375a3a5e84d0635a0d553b5c8cab8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlUpdateDocumentMutation$variables = {
  content?: string | null | undefined;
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
  "name": "content"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedRevision"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "title"
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "content",
        "variableName": "content"
      },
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
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlUpdateDocumentMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v3/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlUpdateDocumentMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "7ef3c0a2350e96c4e871e0eaa5e6ddbe",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlUpdateDocumentMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlUpdateDocumentMutation(\n  $id: ID!\n  $expectedRevision: Int!\n  $title: String\n  $content: String\n) {\n  updateDocument(id: $id, expectedRevision: $expectedRevision, title: $title, content: $content) {\n    id\n    title\n    revision\n  }\n}\n"
  }
};
})();

(node as any).hash = "9a18f536ee3572ed97c419d204d7884f";

export default node;
