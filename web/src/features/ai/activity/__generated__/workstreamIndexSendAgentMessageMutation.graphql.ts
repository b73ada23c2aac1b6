/**
 * @generated SignedSource<<b6b6c3ff3ecbf69389180f28366f0b84>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type SendWorkstreamAgentMessageInput = {
  content: string;
  workstreamId: string;
};
export type workstreamIndexSendAgentMessageMutation$variables = {
  input: SendWorkstreamAgentMessageInput;
};
export type workstreamIndexSendAgentMessageMutation$data = {
  readonly sendWorkstreamAgentMessage: {
    readonly assistantMessage: {
      readonly content: string | null | undefined;
      readonly createdAt: string | null | undefined;
      readonly id: string;
      readonly role: string;
    } | null | undefined;
    readonly toolMessages: ReadonlyArray<{
      readonly content: string | null | undefined;
      readonly createdAt: string | null | undefined;
      readonly id: string;
      readonly role: string;
    }> | null | undefined;
    readonly userMessage: {
      readonly content: string | null | undefined;
      readonly createdAt: string | null | undefined;
      readonly id: string;
      readonly role: string;
    } | null | undefined;
    readonly workstream: {
      readonly agentMessages: ReadonlyArray<{
        readonly content: string | null | undefined;
        readonly createdAt: string | null | undefined;
        readonly id: string;
        readonly role: string;
      }> | null | undefined;
      readonly id: string;
    } | null | undefined;
  } | null | undefined;
};
export type workstreamIndexSendAgentMessageMutation = {
  response: workstreamIndexSendAgentMessageMutation$data;
  variables: workstreamIndexSendAgentMessageMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = [
  (v1/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "role",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "content",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "createdAt",
    "storageKey": null
  }
],
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "WorkstreamAgentMessageResult",
    "kind": "LinkedField",
    "name": "sendWorkstreamAgentMessage",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "Workstream",
        "kind": "LinkedField",
        "name": "workstream",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": [
              {
                "kind": "Literal",
                "name": "first",
                "value": 50
              }
            ],
            "concreteType": "WorkstreamAgentMessage",
            "kind": "LinkedField",
            "name": "agentMessages",
            "plural": true,
            "selections": (v2/*:: as any*/),
            "storageKey": "agentMessages(first:50)"
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkstreamAgentMessage",
        "kind": "LinkedField",
        "name": "userMessage",
        "plural": false,
        "selections": (v2/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkstreamAgentMessage",
        "kind": "LinkedField",
        "name": "assistantMessage",
        "plural": false,
        "selections": (v2/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkstreamAgentMessage",
        "kind": "LinkedField",
        "name": "toolMessages",
        "plural": true,
        "selections": (v2/*:: as any*/),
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
    "name": "workstreamIndexSendAgentMessageMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexSendAgentMessageMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "70e61ccf71d8fbded1690886b16ecf0c",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexSendAgentMessageMutation",
    "operationKind": "mutation",
    "text": "mutation workstreamIndexSendAgentMessageMutation(\n  $input: SendWorkstreamAgentMessageInput!\n) {\n  sendWorkstreamAgentMessage(input: $input) {\n    workstream {\n      id\n      agentMessages(first: 50) {\n        id\n        role\n        content\n        createdAt\n      }\n    }\n    userMessage {\n      id\n      role\n      content\n      createdAt\n    }\n    assistantMessage {\n      id\n      role\n      content\n      createdAt\n    }\n    toolMessages {\n      id\n      role\n      content\n      createdAt\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "b4b84e6efba81aec986f8338d4c66670";

export default node;
