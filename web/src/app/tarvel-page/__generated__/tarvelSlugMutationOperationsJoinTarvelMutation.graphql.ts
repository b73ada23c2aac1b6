/**
 * @generated SignedSource<<f80b0b33dc9d90855e49537031aef25f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsJoinTarvelMutation$variables = {
  tarvelId: string;
};
export type tarvelSlugMutationOperationsJoinTarvelMutation$data = {
  readonly joinTarvel: {
    readonly id: string;
    readonly isMember: boolean | null | undefined;
    readonly memberCount: number | null | undefined;
    readonly viewerRole: string | null | undefined;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsJoinTarvelMutation = {
  response: tarvelSlugMutationOperationsJoinTarvelMutation$data;
  variables: tarvelSlugMutationOperationsJoinTarvelMutation$variables;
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
    "name": "joinTarvel",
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
        "name": "isMember",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerRole",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "memberCount",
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
    "name": "tarvelSlugMutationOperationsJoinTarvelMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsJoinTarvelMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "bbeaca1cfc41170ae8c175ed9a9d71de",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsJoinTarvelMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsJoinTarvelMutation(\n  $tarvelId: ID!\n) {\n  joinTarvel(tarvelId: $tarvelId) {\n    id\n    isMember\n    viewerRole\n    memberCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "bb5c439a5f8aa85ef6deca971966643a";

export default node;
