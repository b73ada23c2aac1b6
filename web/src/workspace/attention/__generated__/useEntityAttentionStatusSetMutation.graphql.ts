/**
 * @generated SignedSource<<989c61174816374fe1b4b698956f48af>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityAttentionStatusSetMutation$variables = {
  entityId: string;
  status: string;
};
export type useEntityAttentionStatusSetMutation$data = {
  readonly setEntityAttentionStatus: {
    readonly entityId: string;
    readonly status: string | null | undefined;
  } | null | undefined;
};
export type useEntityAttentionStatusSetMutation = {
  response: useEntityAttentionStatusSetMutation$data;
  variables: useEntityAttentionStatusSetMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "entityId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "status"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "entityId",
        "variableName": "entityId"
      },
      {
        "kind": "Variable",
        "name": "status",
        "variableName": "status"
      }
    ],
    "concreteType": "EntityAttentionStatus",
    "kind": "LinkedField",
    "name": "setEntityAttentionStatus",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "entityId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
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
    "name": "useEntityAttentionStatusSetMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityAttentionStatusSetMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "4f42e37737b520e1c47cf4cee8d9ecb1",
    "id": null,
    "metadata": {},
    "name": "useEntityAttentionStatusSetMutation",
    "operationKind": "mutation",
    "text": "mutation useEntityAttentionStatusSetMutation(\n  $entityId: ID!\n  $status: String!\n) {\n  setEntityAttentionStatus(entityId: $entityId, status: $status) {\n    entityId\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "2c69faf70a1dfca3b2f668e72bc7e07f";

export default node;
