/**
 * @generated SignedSource<<e91e1c743eb50b3cd0e992b885da48d2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventDetailExternalUsersQuery$variables = {
  accountId: string;
  limit?: number | null | undefined;
  query?: string | null | undefined;
};
export type calendarEventDetailExternalUsersQuery$data = {
  readonly accountExternalUsers: ReadonlyArray<{
    readonly displayName: string | null | undefined;
    readonly email: string | null | undefined;
    readonly id: string;
    readonly lastSeenAt: string | null | undefined;
  }>;
};
export type calendarEventDetailExternalUsersQuery = {
  response: calendarEventDetailExternalUsersQuery$data;
  variables: calendarEventDetailExternalUsersQuery$variables;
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
    "concreteType": "CalendarExternalUser",
    "kind": "LinkedField",
    "name": "accountExternalUsers",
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
        "name": "email",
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
        "name": "lastSeenAt",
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
    "name": "calendarEventDetailExternalUsersQuery",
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
    "name": "calendarEventDetailExternalUsersQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "c800579f0710c26d3b76362a71b36296",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailExternalUsersQuery",
    "operationKind": "query",
    "text": "query calendarEventDetailExternalUsersQuery(\n  $accountId: ID!\n  $query: String\n  $limit: Int\n) {\n  accountExternalUsers(accountId: $accountId, query: $query, limit: $limit) {\n    id\n    email\n    displayName\n    lastSeenAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "0223cb05181b61f192a06ba6fdf8517c";

export default node;
