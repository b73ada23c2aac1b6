/**
 * @generated SignedSource<<1c34fe3b2b05e75bd125530726d604c2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutEndPresenceSessionMutation$variables = {
  sessionId: string;
};
export type layoutEndPresenceSessionMutation$data = {
  readonly endPresenceSession: boolean | null | undefined;
};
export type layoutEndPresenceSessionMutation = {
  response: layoutEndPresenceSessionMutation$data;
  variables: layoutEndPresenceSessionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "sessionId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "sessionId",
        "variableName": "sessionId"
      }
    ],
    "kind": "ScalarField",
    "name": "endPresenceSession",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "layoutEndPresenceSessionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "layoutEndPresenceSessionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "7431d64c284f1e1ae2ffe2b4124aa046",
    "id": null,
    "metadata": {},
    "name": "layoutEndPresenceSessionMutation",
    "operationKind": "mutation",
    "text": "mutation layoutEndPresenceSessionMutation(\n  $sessionId: ID!\n) {\n  endPresenceSession(sessionId: $sessionId)\n}\n"
  }
};
})();

(node as any).hash = "3cfb5ba6c77ea7869ac3730a2e7d8bbd";

export default node;
