/**
 * @generated SignedSource<<c2d03f3485b0b28cf7e5e9f8832e316b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateReactionTypeInput = {
  aliases: ReadonlyArray<string>;
  fileId?: string | null | undefined;
  name: string;
  reactionTypeId: string;
};
export type reactionsSettingsWindowUpdateMutation$variables = {
  input: UpdateReactionTypeInput;
};
export type reactionsSettingsWindowUpdateMutation$data = {
  readonly updateReactionType: {
    readonly aliases: ReadonlyArray<string>;
    readonly fileId: string | null | undefined;
    readonly id: string;
    readonly imageUrl: string | null | undefined;
    readonly name: string;
  } | null | undefined;
};
export type reactionsSettingsWindowUpdateMutation = {
  response: reactionsSettingsWindowUpdateMutation$data;
  variables: reactionsSettingsWindowUpdateMutation$variables;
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
    "concreteType": "ReactionType",
    "kind": "LinkedField",
    "name": "updateReactionType",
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
        "name": "name",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "aliases",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "fileId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "imageUrl",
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
    "name": "reactionsSettingsWindowUpdateMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "reactionsSettingsWindowUpdateMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "38b1dcb8de327737dcf5c809bdc224cf",
    "id": null,
    "metadata": {},
    "name": "reactionsSettingsWindowUpdateMutation",
    "operationKind": "mutation",
    "text": "mutation reactionsSettingsWindowUpdateMutation(\n  $input: UpdateReactionTypeInput!\n) {\n  updateReactionType(input: $input) {\n    id\n    name\n    aliases\n    fileId\n    imageUrl\n  }\n}\n"
  }
};
})();

(node as any).hash = "8703c9156c4052a5c7df92ae458a3ebd";

export default node;
