/**
 * @generated SignedSource<<d7aa98c065def7533b14152c2a578d6b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelFunctionTriggersDeleteMutation$variables = {
  id: string;
};
export type useTarvelFunctionTriggersDeleteMutation$data = {
  readonly deleteTarvelFunctionTrigger: {
    readonly id: string;
  };
};
export type useTarvelFunctionTriggersDeleteMutation = {
  response: useTarvelFunctionTriggersDeleteMutation$data;
  variables: useTarvelFunctionTriggersDeleteMutation$variables;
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
    "concreteType": "DeletedTarvelFunctionTrigger",
    "kind": "LinkedField",
    "name": "deleteTarvelFunctionTrigger",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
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
    "name": "useTarvelFunctionTriggersDeleteMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelFunctionTriggersDeleteMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "2b8962e8fd5b83b8dc5c6babb8b1f883",
    "id": null,
    "metadata": {},
    "name": "useTarvelFunctionTriggersDeleteMutation",
    "operationKind": "mutation",
    "text": "mutation useTarvelFunctionTriggersDeleteMutation(\n  $id: ID!\n) {\n  deleteTarvelFunctionTrigger(id: $id) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "059c2e31c05617e2c17e4b8be18f3b2a";

export default node;
