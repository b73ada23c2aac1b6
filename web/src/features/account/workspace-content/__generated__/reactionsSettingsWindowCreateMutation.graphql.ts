/**
 * @generated SignedSource<<bca680ee74a430c92835dc2dd7d4059d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateReactionTypeInput = {
  accountId: string;
  aliases: ReadonlyArray<string>;
  fileId: string;
  name: string;
};
export type reactionsSettingsWindowCreateMutation$variables = {
  input: CreateReactionTypeInput;
};
export type reactionsSettingsWindowCreateMutation$data = {
  readonly createReactionType: {
    readonly aliases: ReadonlyArray<string>;
    readonly fileId: string | null | undefined;
    readonly id: string;
    readonly imageUrl: string | null | undefined;
    readonly name: string;
  } | null | undefined;
};
export type reactionsSettingsWindowCreateMutation = {
  response: reactionsSettingsWindowCreateMutation$data;
  variables: reactionsSettingsWindowCreateMutation$variables;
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
    "name": "createReactionType",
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
    "name": "reactionsSettingsWindowCreateMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "reactionsSettingsWindowCreateMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "e23a16f10576d18f94f1db3ca25ae987",
    "id": null,
    "metadata": {},
    "name": "reactionsSettingsWindowCreateMutation",
    "operationKind": "mutation",
    "text": "mutation reactionsSettingsWindowCreateMutation(\n  $input: CreateReactionTypeInput!\n) {\n  createReactionType(input: $input) {\n    id\n    name\n    aliases\n    fileId\n    imageUrl\n  }\n}\n"
  }
};
})();

(node as any).hash = "a9c0314e59f467f2728c1cd4704977f0";

export default node;
