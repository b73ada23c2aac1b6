/**
 * @generated SignedSource<<b0c48f4fc4f5240d63df627a425d6097>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventDetailRevokeJoinLinkMutation$variables = {
  eventId: string;
};
export type calendarEventDetailRevokeJoinLinkMutation$data = {
  readonly revokeMeetingJoinLink: boolean;
};
export type calendarEventDetailRevokeJoinLinkMutation = {
  response: calendarEventDetailRevokeJoinLinkMutation$data;
  variables: calendarEventDetailRevokeJoinLinkMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "eventId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "eventId",
        "variableName": "eventId"
      }
    ],
    "kind": "ScalarField",
    "name": "revokeMeetingJoinLink",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarEventDetailRevokeJoinLinkMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarEventDetailRevokeJoinLinkMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "919943674e9054fb7ed4bd5ddede638b",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailRevokeJoinLinkMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailRevokeJoinLinkMutation(\n  $eventId: ID!\n) {\n  revokeMeetingJoinLink(eventId: $eventId)\n}\n"
  }
};
})();

(node as any).hash = "99beaff2ece89cacc20432a2d64f58a6";

export default node;
