/**
 * @generated SignedSource<<ab13248efb3a340390a2055b74aed4a0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsArchiveTarvelMutation$variables = {
  tarvelId: string;
};
export type tarvelSlugMutationOperationsArchiveTarvelMutation$data = {
  readonly archiveTarvel: {
    readonly archivedAt: string | null | undefined;
    readonly id: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsArchiveTarvelMutation = {
  response: tarvelSlugMutationOperationsArchiveTarvelMutation$data;
  variables: tarvelSlugMutationOperationsArchiveTarvelMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "Tarvel",
    "kind": "LinkedField",
    "name": "archiveTarvel",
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
        "name": "archivedAt",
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
    "name": "tarvelSlugMutationOperationsArchiveTarvelMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsArchiveTarvelMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c479664e5a2d373386b8f624a4b2f78d",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsArchiveTarvelMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsArchiveTarvelMutation(\n  $tarvelId: ID!\n) {\n  archiveTarvel(tarvelId: $tarvelId) {\n    id\n    archivedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "cf597a08f50b006092605c8405ca7064";

export default node;
