/**
 * @generated SignedSource<<ec306a12fef2001033ce9606533ff53b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation$variables = {
  id: string;
};
export type tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation$data = {
  readonly deleteTarvelArtifactThread: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation = {
  response: tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation$data;
  variables: tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation$variables;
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
    "name": "deleteTarvelArtifactThread",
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
    "name": "tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "320dd00a8eb2790c9654e4079675219f",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation(\n  $id: ID!\n) {\n  deleteTarvelArtifactThread(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "a514032d74fd093eb7544c803c8ba690";

export default node;
