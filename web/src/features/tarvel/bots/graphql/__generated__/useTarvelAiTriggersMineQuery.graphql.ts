/**
 * @generated SignedSource<<dd15222417b9fc7daaf43a5ee78b2ce9>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelAiTriggersMineQuery$variables = {
  tarvelId: string;
};
export type useTarvelAiTriggersMineQuery$data = {
  readonly tarvelAiTriggers: {
    readonly totalCount: number;
  };
};
export type useTarvelAiTriggersMineQuery = {
  response: useTarvelAiTriggersMineQuery$data;
  variables: useTarvelAiTriggersMineQuery$variables;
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
        "kind": "Literal",
        "name": "first",
        "value": 0
      },
      {
        "kind": "Literal",
        "name": "ownership",
        "value": "MINE"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelAiTriggerConnection",
    "kind": "LinkedField",
    "name": "tarvelAiTriggers",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "totalCount",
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
    "name": "useTarvelAiTriggersMineQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelAiTriggersMineQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "dd3bd7459b2b2a2a97585f4c52100c8d",
    "id": null,
    "metadata": {},
    "name": "useTarvelAiTriggersMineQuery",
    "operationKind": "query",
    "text": "query useTarvelAiTriggersMineQuery(\n  $tarvelId: ID!\n) {\n  tarvelAiTriggers(tarvelId: $tarvelId, ownership: MINE, first: 0) {\n    totalCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "71f72daadd85cfc9549e2af7713649c2";

export default node;
