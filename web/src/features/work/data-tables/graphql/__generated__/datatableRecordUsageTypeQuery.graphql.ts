/**
 * @generated SignedSource<<3206f0f21a7331113d0d163d4eba4146>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type datatableRecordUsageTypeQuery$variables = {
  datatableId: string;
};
export type datatableRecordUsageTypeQuery$data = {
  readonly datatableRecordUsage: {
    readonly recordType: {
      readonly freshness: {
        readonly label: string | null | undefined;
        readonly state: string | null | undefined;
      } | null | undefined;
      readonly functionOwned: {
        readonly functionId: string;
        readonly title: string | null | undefined;
        readonly url: string | null | undefined;
      } | null | undefined;
      readonly id: string;
      readonly keptBy: string | null | undefined;
      readonly key: string | null | undefined;
      readonly plural: string | null | undefined;
      readonly roleProblems: ReadonlyArray<{
        readonly reason: string;
        readonly role: string;
      }>;
      readonly roles: ReadonlyArray<{
        readonly columnId: string;
        readonly role: string;
      }>;
      readonly singular: string | null | undefined;
      readonly sync: {
        readonly adapterId: string;
        readonly operationName: string | null | undefined;
        readonly status: string | null | undefined;
      } | null | undefined;
      readonly tarvelId: string | null | undefined;
      readonly tarvelName: string | null | undefined;
    } | null | undefined;
    readonly recordViews: ReadonlyArray<{
      readonly inUse: boolean;
      readonly pageId: string;
      readonly title: string | null | undefined;
    }>;
  } | null | undefined;
};
export type datatableRecordUsageTypeQuery = {
  response: datatableRecordUsageTypeQuery$data;
  variables: datatableRecordUsageTypeQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "datatableId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "role",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "datatableId",
        "variableName": "datatableId"
      }
    ],
    "concreteType": "DatatableRecordUsage",
    "kind": "LinkedField",
    "name": "datatableRecordUsage",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "DatatableRecordType",
        "kind": "LinkedField",
        "name": "recordType",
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
            "name": "key",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "singular",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "plural",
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
            "name": "keptBy",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "DatatableFunctionRef",
            "kind": "LinkedField",
            "name": "functionOwned",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "functionId",
                "storageKey": null
              },
              (v1/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "url",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "DatatableRecordRole",
            "kind": "LinkedField",
            "name": "roles",
            "plural": true,
            "selections": [
              (v2/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "columnId",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "DatatableRecordRoleProblem",
            "kind": "LinkedField",
            "name": "roleProblems",
            "plural": true,
            "selections": [
              (v2/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "reason",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "DatatableRecordSync",
            "kind": "LinkedField",
            "name": "sync",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "adapterId",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "operationName",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "status",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "DatatableRecordFreshness",
            "kind": "LinkedField",
            "name": "freshness",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "state",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "label",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "DatatableRecordView",
        "kind": "LinkedField",
        "name": "recordViews",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "pageId",
            "storageKey": null
          },
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "inUse",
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
    "name": "datatableRecordUsageTypeQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "datatableRecordUsageTypeQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "776eeedd0d425c34faaa05d44da4fd17",
    "id": null,
    "metadata": {},
    "name": "datatableRecordUsageTypeQuery",
    "operationKind": "query",
    "text": "query datatableRecordUsageTypeQuery(\n  $datatableId: ID!\n) {\n  datatableRecordUsage(datatableId: $datatableId) {\n    recordType {\n      id\n      key\n      singular\n      plural\n      tarvelId\n      tarvelName\n      keptBy\n      functionOwned {\n        functionId\n        title\n        url\n      }\n      roles {\n        role\n        columnId\n      }\n      roleProblems {\n        role\n        reason\n      }\n      sync {\n        adapterId\n        operationName\n        status\n      }\n      freshness {\n        state\n        label\n      }\n    }\n    recordViews {\n      pageId\n      title\n      inUse\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "de540877788a34777787984915fddb83";

export default node;
