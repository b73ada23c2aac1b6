/**
 * @generated SignedSource<<19c7d5588ca4cf7fbf691f969731a2eb>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDeleteDatatableMutation$variables = {
  id: string;
};
export type artifactGraphqlDeleteDatatableMutation$data = {
  readonly deleteTarvelDatatable: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type artifactGraphqlDeleteDatatableMutation = {
  response: artifactGraphqlDeleteDatatableMutation$data;
  variables: artifactGraphqlDeleteDatatableMutation$variables;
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
    "name": "deleteTarvelDatatable",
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
    "name": "artifactGraphqlDeleteDatatableMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlDeleteDatatableMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d0b1b71053ec951637ba82474bf7dee1",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDeleteDatatableMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlDeleteDatatableMutation(\n  $id: ID!\n) {\n  deleteTarvelDatatable(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "8df2f10d632da0848705ab6c8557530f";

export default node;
