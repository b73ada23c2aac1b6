/**
 * @generated SignedSource<<920a5e3f51fe3924f2953b24ce4365ef>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type DecideMeetingJoinRequestInput = {
  decision: string;
  requestId: string;
};
export type useMeetingJoinRequestsDecideMutation$variables = {
  input: DecideMeetingJoinRequestInput;
};
export type useMeetingJoinRequestsDecideMutation$data = {
  readonly decideMeetingJoinRequest: {
    readonly id: string;
    readonly status: string;
  } | null | undefined;
};
export type useMeetingJoinRequestsDecideMutation = {
  response: useMeetingJoinRequestsDecideMutation$data;
  variables: useMeetingJoinRequestsDecideMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "MeetingJoinRequest",
    "kind": "LinkedField",
    "name": "decideMeetingJoinRequest",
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
    "name": "useMeetingJoinRequestsDecideMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useMeetingJoinRequestsDecideMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "59e2f9c5e6a50963f76784f6e0a7ecb2",
    "id": null,
    "metadata": {},
    "name": "useMeetingJoinRequestsDecideMutation",
    "operationKind": "mutation",
    "text": "mutation useMeetingJoinRequestsDecideMutation(\n  $input: DecideMeetingJoinRequestInput!\n) {\n  decideMeetingJoinRequest(input: $input) {\n    id\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "4c6bcc598b3003d7b76b6309070d5c24";

export default node;
