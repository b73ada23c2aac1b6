/**
 * @generated SignedSource<<7482aa6315c0de5ae73230b00b5ef70d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDeleteAppMutation$variables = {
  id: string;
};
export type artifactGraphqlDeleteAppMutation$data = {
  readonly deleteTarvelApp: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type artifactGraphqlDeleteAppMutation = {
  response: artifactGraphqlDeleteAppMutation$data;
  variables: artifactGraphqlDeleteAppMutation$variables;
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
    "name": "deleteTarvelApp",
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
    "name": "artifactGraphqlDeleteAppMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlDeleteAppMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "1c0852789c6d619ec4e8f7c9640b2b17",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDeleteAppMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlDeleteAppMutation(\n  $id: ID!\n) {\n  deleteTarvelApp(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "27b7ec912cb98c1b0633c2b785c5b9ff";

export default node;
