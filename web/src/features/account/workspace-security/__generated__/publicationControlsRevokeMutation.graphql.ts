/**
 * @generated SignedSource<<725d0bf3c0474080ee638cc69b1e7c76>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type RevokePublicationInput = {
  publicationId: string;
  reason: string;
};
export type publicationControlsRevokeMutation$variables = {
  input: RevokePublicationInput;
};
export type publicationControlsRevokeMutation$data = {
  readonly revokePublication: boolean;
};
export type publicationControlsRevokeMutation = {
  response: publicationControlsRevokeMutation$data;
  variables: publicationControlsRevokeMutation$variables;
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
    "kind": "ScalarField",
    "name": "revokePublication",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "publicationControlsRevokeMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "publicationControlsRevokeMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "e07d1472fc1bc3b9b893c9c286a21ee1",
    "id": null,
    "metadata": {},
    "name": "publicationControlsRevokeMutation",
    "operationKind": "mutation",
    "text": "mutation publicationControlsRevokeMutation(\n  $input: RevokePublicationInput!\n) {\n  revokePublication(input: $input)\n}\n"
  }
};
})();

(node as any).hash = "4fd203d5d00a890375622b3a7f27bff9";

export default node;
