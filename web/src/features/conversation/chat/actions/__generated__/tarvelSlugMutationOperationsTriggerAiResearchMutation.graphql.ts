/**
 * @generated SignedSource<<9d95f2007f506f99b3738f0119e876ab>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsTriggerAiResearchMutation$variables = {
  sourceMessageId: string;
};
export type tarvelSlugMutationOperationsTriggerAiResearchMutation$data = {
  readonly triggerAiResearch: boolean | null | undefined;
};
export type tarvelSlugMutationOperationsTriggerAiResearchMutation = {
  response: tarvelSlugMutationOperationsTriggerAiResearchMutation$data;
  variables: tarvelSlugMutationOperationsTriggerAiResearchMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "sourceMessageId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "sourceMessageId",
        "variableName": "sourceMessageId"
      }
    ],
    "kind": "ScalarField",
    "name": "triggerAiResearch",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugMutationOperationsTriggerAiResearchMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsTriggerAiResearchMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "224f056804f1184af5d3232b4b1f26e1",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsTriggerAiResearchMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsTriggerAiResearchMutation(\n  $sourceMessageId: ID!\n) {\n  triggerAiResearch(sourceMessageId: $sourceMessageId)\n}\n"
  }
};
})();

(node as any).hash = "50cf32843d895fc525a37d0527e2de38";

export default node;
