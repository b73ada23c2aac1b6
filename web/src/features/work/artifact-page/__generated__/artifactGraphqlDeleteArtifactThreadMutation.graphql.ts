/**
 * @generated SignedSource<<73d0c0f3a3a3ab1fec950d46715c4159>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDeleteArtifactThreadMutation$variables = {
  id: string;
};
export type artifactGraphqlDeleteArtifactThreadMutation$data = {
  readonly deleteTarvelArtifactThread: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type artifactGraphqlDeleteArtifactThreadMutation = {
  response: artifactGraphqlDeleteArtifactThreadMutation$data;
  variables: artifactGraphqlDeleteArtifactThreadMutation$variables;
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
    "name": "artifactGraphqlDeleteArtifactThreadMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlDeleteArtifactThreadMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5e727d8849ed203a95855013d7b58d4b",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDeleteArtifactThreadMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlDeleteArtifactThreadMutation(\n  $id: ID!\n) {\n  deleteTarvelArtifactThread(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "f4615926cab7d3ddbd42b62a3ba5b1d8";

export default node;
