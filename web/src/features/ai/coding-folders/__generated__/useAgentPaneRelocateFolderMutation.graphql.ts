/**
 * @generated SignedSource<<e4e11a3368514f8eab95ef8512bda004>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type AgentPaneRelocateFolderInput = {
  fromFolderKey: string;
  installationKey: string;
  requestId: string;
  tarvelId: string;
  toFolderKey: string;
};
export type useAgentPaneRelocateFolderMutation$variables = {
  input: AgentPaneRelocateFolderInput;
};
export type useAgentPaneRelocateFolderMutation$data = {
  readonly agentPaneRelocateFolder: {
    readonly movedRuns: ReadonlyArray<{
      readonly id: string;
      readonly instructionSeq: number | null | undefined;
    }>;
    readonly requestId: string;
  };
};
export type useAgentPaneRelocateFolderMutation = {
  response: useAgentPaneRelocateFolderMutation$data;
  variables: useAgentPaneRelocateFolderMutation$variables;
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
    "concreteType": "AgentPaneRelocateFolderPayload",
    "kind": "LinkedField",
    "name": "agentPaneRelocateFolder",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "requestId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AgentPaneRelocatedRun",
        "kind": "LinkedField",
        "name": "movedRuns",
        "plural": true,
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
            "name": "instructionSeq",
            "storageKey": null
          }
        ],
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
    "name": "useAgentPaneRelocateFolderMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useAgentPaneRelocateFolderMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "bb06aa30380680d93fb29cd4799d9ae0",
    "id": null,
    "metadata": {},
    "name": "useAgentPaneRelocateFolderMutation",
    "operationKind": "mutation",
    "text": "mutation useAgentPaneRelocateFolderMutation(\n  $input: AgentPaneRelocateFolderInput!\n) {\n  agentPaneRelocateFolder(input: $input) {\n    requestId\n    movedRuns {\n      id\n      instructionSeq\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "9955abc09c93c58308b55c8ecdafe87a";

export default node;
