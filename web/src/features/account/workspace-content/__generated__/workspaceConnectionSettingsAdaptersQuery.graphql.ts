/**
 * @generated SignedSource<<e96b0f402e5c5c55d437779ad6fdf779>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceConnectionSettingsAdaptersQuery$variables = {
  accountId: string;
};
export type workspaceConnectionSettingsAdaptersQuery$data = {
  readonly workspaceDataAdapters: ReadonlyArray<{
    readonly disabledAt: string | null | undefined;
    readonly disabledReason: string | null | undefined;
    readonly id: string;
    readonly ownerName: string | null | undefined;
    readonly ownerUserId: string | null | undefined;
    readonly publishedAt: string | null | undefined;
    readonly publishedNumber: number | null | undefined;
    readonly secretCount: number;
    readonly secretsNeedingValue: number;
    readonly tarvelArchived: boolean;
    readonly tarvelId: string;
    readonly tarvelName: string;
    readonly title: string;
  }>;
};
export type workspaceConnectionSettingsAdaptersQuery = {
  response: workspaceConnectionSettingsAdaptersQuery$data;
  variables: workspaceConnectionSettingsAdaptersQuery$variables;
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
    "concreteType": "WorkspaceDataAdapter",
    "kind": "LinkedField",
    "name": "workspaceDataAdapters",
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
        "name": "title",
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
        "name": "ownerUserId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "ownerName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "publishedNumber",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "publishedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "secretCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "secretsNeedingValue",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "disabledAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "disabledReason",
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
    "name": "workspaceConnectionSettingsAdaptersQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workspaceConnectionSettingsAdaptersQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "577b48553ef3683c06fe02895d5c8233",
    "id": null,
    "metadata": {},
    "name": "workspaceConnectionSettingsAdaptersQuery",
    "operationKind": "query",
    "text": "query workspaceConnectionSettingsAdaptersQuery(\n  $accountId: ID!\n) {\n  workspaceDataAdapters(accountId: $accountId) {\n    id\n    title\n    tarvelId\n    tarvelName\n    tarvelArchived\n    ownerUserId\n    ownerName\n    publishedNumber\n    publishedAt\n    secretCount\n    secretsNeedingValue\n    disabledAt\n    disabledReason\n  }\n}\n"
  }
};
})();

(node as any).hash = "ecf9d97412f9d908fd941fc16048c797";

export default node;
