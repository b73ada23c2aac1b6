/**
 * @generated SignedSource<<34c74838f656cd25f8f044ab1acbc08c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugDataOperationsTarvelSettingsUsersPageQuery$variables = {
  after?: string | null | undefined;
  first: number;
};
export type tarvelSlugDataOperationsTarvelSettingsUsersPageQuery$data = {
  readonly tarvelSettingsUsersPage: {
    readonly endCursor: string | null | undefined;
    readonly hasMore: boolean;
    readonly users: ReadonlyArray<{
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly id: string;
    }>;
  };
};
export type tarvelSlugDataOperationsTarvelSettingsUsersPageQuery = {
  response: tarvelSlugDataOperationsTarvelSettingsUsersPageQuery$data;
  variables: tarvelSlugDataOperationsTarvelSettingsUsersPageQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "after"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "after",
        "variableName": "after"
      },
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      }
    ],
    "concreteType": "TarvelSettingsUsersPage",
    "kind": "LinkedField",
    "name": "tarvelSettingsUsersPage",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "User",
        "kind": "LinkedField",
        "name": "users",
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
            "name": "displayName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "avatarUrl",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "hasMore",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "endCursor",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugDataOperationsTarvelSettingsUsersPageQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelSlugDataOperationsTarvelSettingsUsersPageQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "820ac6d546a7767dc9987728dc7589d1",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugDataOperationsTarvelSettingsUsersPageQuery",
    "operationKind": "query",
    "text": "query tarvelSlugDataOperationsTarvelSettingsUsersPageQuery(\n  $first: Int!\n  $after: String\n) {\n  tarvelSettingsUsersPage(first: $first, after: $after) {\n    users {\n      id\n      displayName\n      avatarUrl\n    }\n    hasMore\n    endCursor\n  }\n}\n"
  }
};
})();

(node as any).hash = "910ce35ea40c188f659a07f51177f3ef";

export default node;
