/**
 * @generated SignedSource<<e10fa48c70523b93cc0606df8971e604>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventDetailAttendeeUsersQuery$variables = {
  accountId: string;
  limit?: number | null | undefined;
  query?: string | null | undefined;
};
export type calendarEventDetailAttendeeUsersQuery$data = {
  readonly autocompleteUsers: ReadonlyArray<{
    readonly avatarUrl: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly email: string | null | undefined;
    readonly id: string;
  }>;
};
export type calendarEventDetailAttendeeUsersQuery = {
  response: calendarEventDetailAttendeeUsersQuery$data;
  variables: calendarEventDetailAttendeeUsersQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "accountId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "limit"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "query"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      },
      {
        "kind": "Variable",
        "name": "limit",
        "variableName": "limit"
      },
      {
        "kind": "Variable",
        "name": "query",
        "variableName": "query"
      }
    ],
    "concreteType": "AutocompleteUser",
    "kind": "LinkedField",
    "name": "autocompleteUsers",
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
        "name": "email",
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
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarEventDetailAttendeeUsersQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "calendarEventDetailAttendeeUsersQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "d1febcc77060c8db9a4cc52982b3cdb1",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailAttendeeUsersQuery",
    "operationKind": "query",
    "text": "query calendarEventDetailAttendeeUsersQuery(\n  $accountId: ID!\n  $query: String\n  $limit: Int\n) {\n  autocompleteUsers(accountId: $accountId, query: $query, limit: $limit) {\n    id\n    displayName\n    email\n    avatarUrl\n  }\n}\n"
  }
};
})();

(node as any).hash = "f7c05a5d0c503584dfe0d211b310e057";

export default node;
