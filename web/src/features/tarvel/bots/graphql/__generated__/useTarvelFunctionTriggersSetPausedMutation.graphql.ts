/**
 * @generated SignedSource<<b8653cfb7472f14e6da5fbfa9287e5e1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelFunctionTriggersSetPausedMutation$variables = {
  id: string;
  paused: boolean;
};
export type useTarvelFunctionTriggersSetPausedMutation$data = {
  readonly setTarvelFunctionTriggerPaused: {
    readonly id: string;
    readonly status: string;
  };
};
export type useTarvelFunctionTriggersSetPausedMutation = {
  response: useTarvelFunctionTriggersSetPausedMutation$data;
  variables: useTarvelFunctionTriggersSetPausedMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "paused"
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
      },
      {
        "kind": "Variable",
        "name": "paused",
        "variableName": "paused"
      }
    ],
    "concreteType": "TarvelFunctionTrigger",
    "kind": "LinkedField",
    "name": "setTarvelFunctionTriggerPaused",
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
    "name": "useTarvelFunctionTriggersSetPausedMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelFunctionTriggersSetPausedMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "57862d0b2431a8bfd7092a4c963e2907",
    "id": null,
    "metadata": {},
    "name": "useTarvelFunctionTriggersSetPausedMutation",
    "operationKind": "mutation",
    "text": "mutation useTarvelFunctionTriggersSetPausedMutation(\n  $id: ID!\n  $paused: Boolean!\n) {\n  setTarvelFunctionTriggerPaused(id: $id, paused: $paused) {\n    id\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "f63bc550da39d87c119037c8dc57bbc3";

export default node;
