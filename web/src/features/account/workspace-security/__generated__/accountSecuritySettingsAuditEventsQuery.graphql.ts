/**
 * @generated SignedSource<<2d53d04b917393a2612aac66226fda88>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountSecuritySettingsAuditEventsQuery$variables = {
  accountId: string;
};
export type accountSecuritySettingsAuditEventsQuery$data = {
  readonly accountAuditEvents: {
    readonly events: ReadonlyArray<{
      readonly accountId: string;
      readonly actionType: string;
      readonly actorDisplayName: string | null | undefined;
      readonly actorType: string;
      readonly actorUserId: string | null | undefined;
      readonly createdAt: string;
      readonly id: string;
      readonly metadata: unknown | null | undefined;
      readonly targetId: string | null | undefined;
      readonly targetType: string | null | undefined;
    }>;
    readonly totalCount: number;
  };
};
export type accountSecuritySettingsAuditEventsQuery = {
  response: accountSecuritySettingsAuditEventsQuery$data;
  variables: accountSecuritySettingsAuditEventsQuery$variables;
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
      },
      {
        "kind": "Literal",
        "name": "first",
        "value": 100
      }
    ],
    "concreteType": "AuditEventPage",
    "kind": "LinkedField",
    "name": "accountAuditEvents",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "totalCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AuditEvent",
        "kind": "LinkedField",
        "name": "events",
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
            "name": "accountId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "actorUserId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "actorDisplayName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "actorType",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "actionType",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "targetType",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "targetId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "metadata",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "createdAt",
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
    "name": "accountSecuritySettingsAuditEventsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountSecuritySettingsAuditEventsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5b9f122de3749fe2e23a56538f373e45",
    "id": null,
    "metadata": {},
    "name": "accountSecuritySettingsAuditEventsQuery",
    "operationKind": "query",
    "text": "query accountSecuritySettingsAuditEventsQuery(\n  $accountId: ID!\n) {\n  accountAuditEvents(accountId: $accountId, first: 100) {\n    totalCount\n    events {\n      id\n      accountId\n      actorUserId\n      actorDisplayName\n      actorType\n      actionType\n      targetType\n      targetId\n      metadata\n      createdAt\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "9f4e544081459176231ce72d5300d26d";

export default node;
