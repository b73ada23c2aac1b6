/**
 * @generated SignedSource<<2aad532768f6068f0f73021d2fe48257>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsUnarchiveTarvelMutation$variables = {
  tarvelId: string;
};
export type tarvelSlugMutationOperationsUnarchiveTarvelMutation$data = {
  readonly unarchiveTarvel: {
    readonly archivedAt: string | null | undefined;
    readonly id: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsUnarchiveTarvelMutation = {
  response: tarvelSlugMutationOperationsUnarchiveTarvelMutation$data;
  variables: tarvelSlugMutationOperationsUnarchiveTarvelMutation$variables;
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
    "name": "unarchiveTarvel",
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
    "name": "tarvelSlugMutationOperationsUnarchiveTarvelMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsUnarchiveTarvelMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "28c404d04073b9ce1e51a6f5d968d511",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsUnarchiveTarvelMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsUnarchiveTarvelMutation(\n  $tarvelId: ID!\n) {\n  unarchiveTarvel(tarvelId: $tarvelId) {\n    id\n    archivedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "b4e986ed4e12825ec4afdbb3b7f5bd68";

export default node;
