/**
 * @generated SignedSource<<aebe0812c448a2eb7f614adce6ae004a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type reactionsSettingsWindowDeleteMutation$variables = {
  reactionTypeId: string;
};
export type reactionsSettingsWindowDeleteMutation$data = {
  readonly deleteReactionType: boolean | null | undefined;
};
export type reactionsSettingsWindowDeleteMutation = {
  response: reactionsSettingsWindowDeleteMutation$data;
  variables: reactionsSettingsWindowDeleteMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "reactionTypeId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "reactionTypeId",
        "variableName": "reactionTypeId"
      }
    ],
    "kind": "ScalarField",
    "name": "deleteReactionType",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "reactionsSettingsWindowDeleteMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "reactionsSettingsWindowDeleteMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "94c86b48fdbb841597f2d47cf65b4759",
    "id": null,
    "metadata": {},
    "name": "reactionsSettingsWindowDeleteMutation",
    "operationKind": "mutation",
    "text": "mutation reactionsSettingsWindowDeleteMutation(\n  $reactionTypeId: ID!\n) {\n  deleteReactionType(reactionTypeId: $reactionTypeId)\n}\n"
  }
};
})();

(node as any).hash = "a918f556fc241c9769bdf31560b8e957";

export default node;
