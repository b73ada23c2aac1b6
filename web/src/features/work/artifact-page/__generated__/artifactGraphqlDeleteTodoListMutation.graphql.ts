/**
 * @generated SignedSource<<b2b25f80161be0a1a531439cb199be91>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDeleteTodoListMutation$variables = {
  id: string;
};
export type artifactGraphqlDeleteTodoListMutation$data = {
  readonly deleteTarvelTodoList: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type artifactGraphqlDeleteTodoListMutation = {
  response: artifactGraphqlDeleteTodoListMutation$data;
  variables: artifactGraphqlDeleteTodoListMutation$variables;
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
    "name": "deleteTarvelTodoList",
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
    "name": "artifactGraphqlDeleteTodoListMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlDeleteTodoListMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b33aec2b9c0dff0288c828b3cd8c8522",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDeleteTodoListMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlDeleteTodoListMutation(\n  $id: ID!\n) {\n  deleteTarvelTodoList(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "afd057006f3333016805d5bca6b71245";

export default node;
