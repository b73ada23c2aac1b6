/**
 * @generated SignedSource<<845631fd9fd9dabc13b5f32e8f56d799>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutCreatePresenceSessionMutation$variables = Record<PropertyKey, never>;
export type layoutCreatePresenceSessionMutation$data = {
  readonly createPresenceSession: {
    readonly id: string;
  } | null | undefined;
};
export type layoutCreatePresenceSessionMutation = {
  response: layoutCreatePresenceSessionMutation$data;
  variables: layoutCreatePresenceSessionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "PresenceSession",
    "kind": "LinkedField",
    "name": "createPresenceSession",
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
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "layoutCreatePresenceSessionMutation",
    "selections": (v0/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "layoutCreatePresenceSessionMutation",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "14b89912e7b49a777dbccf34ed75faab",
    "id": null,
    "metadata": {},
    "name": "layoutCreatePresenceSessionMutation",
    "operationKind": "mutation",
    "text": "mutation layoutCreatePresenceSessionMutation {\n  createPresenceSession {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "dab37ebb930afad2144de0063dca56d0";

export default node;
