/**
 * @generated SignedSource<<b9399131e3ebfcc73d8f5304ebd2b2ed>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation$variables = {
  messageId: string;
};
export type tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation$data = {
  readonly flagTarvelMessageForAction: boolean | null | undefined;
};
export type tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation = {
  response: tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation$data;
  variables: tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "messageId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "messageId",
        "variableName": "messageId"
      }
    ],
    "kind": "ScalarField",
    "name": "flagTarvelMessageForAction",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "a58f2cfedf21bcf3a9924bc68131f944",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation(\n  $messageId: ID!\n) {\n  flagTarvelMessageForAction(messageId: $messageId)\n}\n"
  }
};
})();

(node as any).hash = "e0e88379cff170e7a18293d607c82629";

export default node;
