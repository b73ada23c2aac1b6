/**
 * @generated SignedSource<<438a4d1ed46a698f93df196f74ae864f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarPageAttendeeUsersQuery$variables = {
  accountId: string;
  limit?: number | null | undefined;
  query?: string | null | undefined;
};
export type calendarPageAttendeeUsersQuery$data = {
  readonly autocompleteUsers: ReadonlyArray<{
    readonly avatarUrl: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly email: string | null | undefined;
    readonly id: string;
  }>;
};
export type calendarPageAttendeeUsersQuery = {
  response: calendarPageAttendeeUsersQuery$data;
  variables: calendarPageAttendeeUsersQuery$variables;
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
    "name": "calendarPageAttendeeUsersQuery",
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
    "name": "calendarPageAttendeeUsersQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "9140bafdc6b855fc776d582496fd8e39",
    "id": null,
    "metadata": {},
    "name": "calendarPageAttendeeUsersQuery",
    "operationKind": "query",
    "text": "query calendarPageAttendeeUsersQuery(\n  $accountId: ID!\n  $query: String\n  $limit: Int\n) {\n  autocompleteUsers(accountId: $accountId, query: $query, limit: $limit) {\n    id\n    displayName\n    email\n    avatarUrl\n  }\n}\n"
  }
};
})();

(node as any).hash = "10bd27081030d061101a3921bb91dfe9";

export default node;
