/**
 * @generated SignedSource<<f4f57edf1afa5b126caf864912e4e361>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateWorkstreamDocumentInput = {
  content: string;
  requestId: string;
  title: string;
  workstreamId: string;
};
export type workstreamIndexCreateWorkstreamDocumentMutation$variables = {
  input: CreateWorkstreamDocumentInput;
};
export type workstreamIndexCreateWorkstreamDocumentMutation$data = {
  readonly createWorkstreamDocument: {
    readonly documentId: string;
    readonly tarvelSlug: string | null | undefined;
  } | null | undefined;
};
export type workstreamIndexCreateWorkstreamDocumentMutation = {
  response: workstreamIndexCreateWorkstreamDocumentMutation$data;
  variables: workstreamIndexCreateWorkstreamDocumentMutation$variables;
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
    "concreteType": "WorkstreamDocumentResult",
    "kind": "LinkedField",
    "name": "createWorkstreamDocument",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "documentId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelSlug",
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
    "name": "workstreamIndexCreateWorkstreamDocumentMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexCreateWorkstreamDocumentMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "fae482faf0e0ef3e0273b4ef26de065d",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexCreateWorkstreamDocumentMutation",
    "operationKind": "mutation",
    "text": "mutation workstreamIndexCreateWorkstreamDocumentMutation(\n  $input: CreateWorkstreamDocumentInput!\n) {\n  createWorkstreamDocument(input: $input) {\n    documentId\n    tarvelSlug\n  }\n}\n"
  }
};
})();

(node as any).hash = "5b93e170d96e444f05a643a0833af6c5";

export default node;
