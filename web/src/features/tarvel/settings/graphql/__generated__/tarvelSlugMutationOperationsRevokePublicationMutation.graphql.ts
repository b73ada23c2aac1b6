/**
 * @generated SignedSource<<03b92f877bc1a321cd9b1bf471504978>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsRevokePublicationMutation$variables = {
  publicationId: string;
  tarvelId: string;
};
export type tarvelSlugMutationOperationsRevokePublicationMutation$data = {
  readonly revokeTarvelPublication: {
    readonly id: string;
    readonly revokedAt: string | null | undefined;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsRevokePublicationMutation = {
  response: tarvelSlugMutationOperationsRevokePublicationMutation$data;
  variables: tarvelSlugMutationOperationsRevokePublicationMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "publicationId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "publicationId",
        "variableName": "publicationId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelPublication",
    "kind": "LinkedField",
    "name": "revokeTarvelPublication",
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
        "name": "revokedAt",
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
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugMutationOperationsRevokePublicationMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsRevokePublicationMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "2ba6edc75497a8c8380740bb66161406",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsRevokePublicationMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsRevokePublicationMutation(\n  $tarvelId: ID!\n  $publicationId: ID!\n) {\n  revokeTarvelPublication(tarvelId: $tarvelId, publicationId: $publicationId) {\n    id\n    revokedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "7ed22b4258bb225db5b8defbf5c1d6ee";

export default node;
