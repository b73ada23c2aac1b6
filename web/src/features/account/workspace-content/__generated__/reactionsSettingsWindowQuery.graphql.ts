/**
 * @generated SignedSource<<6b9193256a14a5dc6ca52c66adca8248>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type reactionsSettingsWindowQuery$variables = {
  accountId: string;
};
export type reactionsSettingsWindowQuery$data = {
  readonly workspaceReactionSettings: {
    readonly accountId: string;
    readonly reactionTypeCreationPolicy: string;
    readonly reactionTypes: ReadonlyArray<{
      readonly aliases: ReadonlyArray<string>;
      readonly fileId: string | null | undefined;
      readonly id: string;
      readonly imageUrl: string | null | undefined;
      readonly name: string;
    }>;
  };
};
export type reactionsSettingsWindowQuery = {
  response: reactionsSettingsWindowQuery$data;
  variables: reactionsSettingsWindowQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      }
    ],
    "concreteType": "WorkspaceReactionSettings",
    "kind": "LinkedField",
    "name": "workspaceReactionSettings",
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
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ReactionType",
        "kind": "LinkedField",
        "name": "reactionTypes",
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
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "reactionsSettingsWindowQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "reactionsSettingsWindowQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "df892d89202204ac34fd522a65ef218d",
    "id": null,
    "metadata": {},
    "name": "reactionsSettingsWindowQuery",
    "operationKind": "query",
    "text": "query reactionsSettingsWindowQuery(\n  $accountId: ID!\n) {\n  workspaceReactionSettings(accountId: $accountId) {\n    accountId\n    reactionTypeCreationPolicy\n    reactionTypes {\n      id\n      name\n      aliases\n      fileId\n      imageUrl\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "e9d6025cf5df21cf8d179c119d6afe66";

export default node;
