/**
 * @generated SignedSource<<61e3da04e0b18fd1f1a330ee319f4b13>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceConnectionSettingsEmailQuery$variables = {
  accountId: string;
};
export type workspaceConnectionSettingsEmailQuery$data = {
  readonly workspaceTarvelEmail: {
    readonly accountId: string;
    readonly addresses: ReadonlyArray<{
      readonly address: string;
      readonly displayName: string | null | undefined;
      readonly id: string;
      readonly paused: boolean;
      readonly tarvelArchived: boolean;
      readonly tarvelId: string;
      readonly tarvelName: string;
    }>;
    readonly enabled: boolean;
  };
};
export type workspaceConnectionSettingsEmailQuery = {
  response: workspaceConnectionSettingsEmailQuery$data;
  variables: workspaceConnectionSettingsEmailQuery$variables;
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
    "concreteType": "WorkspaceTarvelEmail",
    "kind": "LinkedField",
    "name": "workspaceTarvelEmail",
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
        "name": "enabled",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkspaceTarvelEmailAddress",
        "kind": "LinkedField",
        "name": "addresses",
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
            "name": "address",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "displayName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelArchived",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "paused",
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
    "name": "workspaceConnectionSettingsEmailQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workspaceConnectionSettingsEmailQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "19f5c5a1cfaa1611241d07b77c81acf2",
    "id": null,
    "metadata": {},
    "name": "workspaceConnectionSettingsEmailQuery",
    "operationKind": "query",
    "text": "query workspaceConnectionSettingsEmailQuery(\n  $accountId: ID!\n) {\n  workspaceTarvelEmail(accountId: $accountId) {\n    accountId\n    enabled\n    addresses {\n      id\n      address\n      displayName\n      tarvelId\n      tarvelName\n      tarvelArchived\n      paused\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "3e3b7504c97e338a6a43e4260ee583f6";

export default node;
