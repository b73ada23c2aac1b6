/**
 * @generated SignedSource<<946bf11ec7c0066ea21efa7d9936b4d6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityAttentionStatusClearMutation$variables = {
  entityId: string;
};
export type useEntityAttentionStatusClearMutation$data = {
  readonly clearEntityAttentionStatus: {
    readonly entityId: string;
    readonly status: string | null | undefined;
  } | null | undefined;
};
export type useEntityAttentionStatusClearMutation = {
  response: useEntityAttentionStatusClearMutation$data;
  variables: useEntityAttentionStatusClearMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "entityId"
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
      }
    ],
    "concreteType": "EntityAttentionStatus",
    "kind": "LinkedField",
    "name": "clearEntityAttentionStatus",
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
    "name": "useEntityAttentionStatusClearMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityAttentionStatusClearMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "4a6eb291d0119735b3e40039aae85cfd",
    "id": null,
    "metadata": {},
    "name": "useEntityAttentionStatusClearMutation",
    "operationKind": "mutation",
    "text": "mutation useEntityAttentionStatusClearMutation(\n  $entityId: ID!\n) {\n  clearEntityAttentionStatus(entityId: $entityId) {\n    entityId\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "309a5c667ff8c97ac9fc251b3d84e91c";

export default node;
