/**
 * @generated SignedSource<<9659465bdbc0819a1ba212f64226de06>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDeleteWebSearchMutation$variables = {
  id: string;
};
export type artifactGraphqlDeleteWebSearchMutation$data = {
  readonly deleteTarvelWebSearch: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type artifactGraphqlDeleteWebSearchMutation = {
  response: artifactGraphqlDeleteWebSearchMutation$data;
  variables: artifactGraphqlDeleteWebSearchMutation$variables;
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
    "name": "deleteTarvelWebSearch",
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
    "name": "artifactGraphqlDeleteWebSearchMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlDeleteWebSearchMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c7fea5966b37c74caa6e7214295260ea",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDeleteWebSearchMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlDeleteWebSearchMutation(\n  $id: ID!\n) {\n  deleteTarvelWebSearch(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "9a225aaff5c3f3b3a49198b836b0e697";

export default node;
