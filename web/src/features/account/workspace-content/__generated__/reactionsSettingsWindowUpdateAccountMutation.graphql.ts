/**
 * @generated SignedSource<<2f68ebb54585707814c0c7ffeef0d11c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateReactionTypeCreationPolicyInput = {
  accountId: string;
  reactionTypeCreationPolicy: string;
};
export type reactionsSettingsWindowUpdateAccountMutation$variables = {
  input: UpdateReactionTypeCreationPolicyInput;
};
export type reactionsSettingsWindowUpdateAccountMutation$data = {
  readonly updateReactionTypeCreationPolicy: {
    readonly accountId: string;
    readonly reactionTypeCreationPolicy: string;
  };
};
export type reactionsSettingsWindowUpdateAccountMutation = {
  response: reactionsSettingsWindowUpdateAccountMutation$data;
  variables: reactionsSettingsWindowUpdateAccountMutation$variables;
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
    "concreteType": "WorkspaceReactionSettings",
    "kind": "LinkedField",
    "name": "updateReactionTypeCreationPolicy",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "accountId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "reactionTypeCreationPolicy",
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
    "name": "reactionsSettingsWindowUpdateAccountMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "reactionsSettingsWindowUpdateAccountMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "340a918a92a24de4d3a47f551ed0ea5c",
    "id": null,
    "metadata": {},
    "name": "reactionsSettingsWindowUpdateAccountMutation",
    "operationKind": "mutation",
    "text": "mutation reactionsSettingsWindowUpdateAccountMutation(\n  $input: UpdateReactionTypeCreationPolicyInput!\n) {\n  updateReactionTypeCreationPolicy(input: $input) {\n    accountId\n    reactionTypeCreationPolicy\n  }\n}\n"
  }
};
})();

(node as any).hash = "1248efeec03a03775a0920b397794569";

export default node;
