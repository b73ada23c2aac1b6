/**
 * @generated SignedSource<<0a05b89f541ce05b30c64991e907b999>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutPresenceHeartbeatMutation$variables = {
  hasActivity: boolean;
  sessionId: string;
};
export type layoutPresenceHeartbeatMutation$data = {
  readonly presenceHeartbeat: boolean | null | undefined;
};
export type layoutPresenceHeartbeatMutation = {
  response: layoutPresenceHeartbeatMutation$data;
  variables: layoutPresenceHeartbeatMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "hasActivity"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "sessionId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "hasActivity",
        "variableName": "hasActivity"
      },
      {
        "kind": "Variable",
        "name": "sessionId",
        "variableName": "sessionId"
      }
    ],
    "kind": "ScalarField",
    "name": "presenceHeartbeat",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "layoutPresenceHeartbeatMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "layoutPresenceHeartbeatMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "1f0b1ad7161fc68c1896bfdaf218cbaf",
    "id": null,
    "metadata": {},
    "name": "layoutPresenceHeartbeatMutation",
    "operationKind": "mutation",
    "text": "mutation layoutPresenceHeartbeatMutation(\n  $sessionId: ID!\n  $hasActivity: Boolean!\n) {\n  presenceHeartbeat(sessionId: $sessionId, hasActivity: $hasActivity)\n}\n"
  }
};
})();

(node as any).hash = "80d0daf9e2cb643954e860a60dce9976";

export default node;
