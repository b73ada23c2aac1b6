/**
 * @generated SignedSource<<cd9da5739748bf5ebf5eb3a85e25753b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workstreamIndexClearWorkstreamAgentMessagesMutation$variables = {
  workstreamId: string;
};
export type workstreamIndexClearWorkstreamAgentMessagesMutation$data = {
  readonly clearWorkstreamAgentMessages: {
    readonly agentMessages: ReadonlyArray<{
      readonly id: string;
    }> | null | undefined;
    readonly id: string;
  } | null | undefined;
};
export type workstreamIndexClearWorkstreamAgentMessagesMutation = {
  response: workstreamIndexClearWorkstreamAgentMessagesMutation$data;
  variables: workstreamIndexClearWorkstreamAgentMessagesMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "workstreamId"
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
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "workstreamId",
        "variableName": "workstreamId"
      }
    ],
    "concreteType": "Workstream",
    "kind": "LinkedField",
    "name": "clearWorkstreamAgentMessages",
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
        "selections": [
          (v1/*:: as any*/)
        ],
        "storageKey": "agentMessages(first:50)"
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
    "name": "workstreamIndexClearWorkstreamAgentMessagesMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexClearWorkstreamAgentMessagesMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "059a18632c5d578ecb199576a15cb837",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexClearWorkstreamAgentMessagesMutation",
    "operationKind": "mutation",
    "text": "mutation workstreamIndexClearWorkstreamAgentMessagesMutation(\n  $workstreamId: ID!\n) {\n  clearWorkstreamAgentMessages(workstreamId: $workstreamId) {\n    id\n    agentMessages(first: 50) {\n      id\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "4c2803f298b84a58b779510aa7c2ccdc";

export default node;
