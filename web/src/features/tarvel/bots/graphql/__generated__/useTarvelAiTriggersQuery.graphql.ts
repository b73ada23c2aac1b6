/**
 * @generated SignedSource<<140fca6ff6770eb79bd633a43e716772>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelAiTriggerOwnership = "ALL" | "MINE" | "%future added value";
export type useTarvelAiTriggersQuery$variables = {
  after?: string | null | undefined;
  first: number;
  ownership?: TarvelAiTriggerOwnership | null | undefined;
  tarvelId: string;
};
export type useTarvelAiTriggersQuery$data = {
  readonly tarvelAiTriggers: {
    readonly edges: ReadonlyArray<{
      readonly cursor: string;
      readonly node: {
        readonly actionPrompt: string | null | undefined;
        readonly authorizationRequiredReason: string | null | undefined;
        readonly editableDailySchedule: {
          readonly dtStartLocal: string;
          readonly intervalDays: number;
          readonly timezone: string | null | undefined;
        } | null | undefined;
        readonly event: {
          readonly detail: string | null | undefined;
          readonly kind: string;
          readonly label: string | null | undefined;
        } | null | undefined;
        readonly id: string;
        readonly latestRun: {
          readonly completedAt: string | null | undefined;
          readonly id: string;
          readonly scheduledFor: string | null | undefined;
          readonly startedAt: string | null | undefined;
          readonly status: string;
        } | null | undefined;
        readonly name: string;
        readonly nextRunAt: string | null | undefined;
        readonly owner: {
          readonly avatarUrl: string | null | undefined;
          readonly displayName: string | null | undefined;
          readonly id: string;
        } | null | undefined;
        readonly promptSkillName: string | null | undefined;
        readonly recentRunStatuses: ReadonlyArray<string>;
        readonly revision: number;
        readonly skill: {
          readonly skillId: string;
          readonly title: string | null | undefined;
          readonly viewerCanOpen: boolean;
        } | null | undefined;
        readonly status: string;
        readonly summary: string | null | undefined;
        readonly tarvel: {
          readonly color: string | null | undefined;
          readonly displayName: string | null | undefined;
          readonly icon: string | null | undefined;
          readonly id: string;
          readonly name: string;
        };
        readonly tarvelId: string;
        readonly timezone: string | null | undefined;
        readonly viewerCanDelete: boolean;
      };
    }>;
    readonly pageInfo: {
      readonly endCursor: string | null | undefined;
      readonly hasNextPage: boolean;
    };
    readonly totalCount: number;
  };
};
export type useTarvelAiTriggersQuery = {
  response: useTarvelAiTriggersQuery$data;
  variables: useTarvelAiTriggersQuery$variables;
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
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "ownership"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "timezone",
  "storageKey": null
},
v8 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v9 = [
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
      },
      {
        "kind": "Variable",
        "name": "ownership",
        "variableName": "ownership"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelAiTriggerConnection",
    "kind": "LinkedField",
    "name": "tarvelAiTriggers",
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
        "concreteType": "TarvelAiTriggerEdge",
        "kind": "LinkedField",
        "name": "edges",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "cursor",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelAiTrigger",
            "kind": "LinkedField",
            "name": "node",
            "plural": false,
            "selections": [
              (v4/*:: as any*/),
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
                "concreteType": "TarvelAiTriggerTarvel",
                "kind": "LinkedField",
                "name": "tarvel",
                "plural": false,
                "selections": [
                  (v4/*:: as any*/),
                  (v5/*:: as any*/),
                  (v6/*:: as any*/),
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "color",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "icon",
                    "storageKey": null
                  }
                ],
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "TarvelAiTriggerOwner",
                "kind": "LinkedField",
                "name": "owner",
                "plural": false,
                "selections": [
                  (v4/*:: as any*/),
                  (v6/*:: as any*/),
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
              (v5/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "summary",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "actionPrompt",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "TarvelAiTriggerSkillRef",
                "kind": "LinkedField",
                "name": "skill",
                "plural": false,
                "selections": [
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "skillId",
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
                    "name": "viewerCanOpen",
                    "storageKey": null
                  }
                ],
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "promptSkillName",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "revision",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "TarvelAiTriggerDailySchedule",
                "kind": "LinkedField",
                "name": "editableDailySchedule",
                "plural": false,
                "selections": [
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "dtStartLocal",
                    "storageKey": null
                  },
                  (v7/*:: as any*/),
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "intervalDays",
                    "storageKey": null
                  }
                ],
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "TarvelAiTriggerEvent",
                "kind": "LinkedField",
                "name": "event",
                "plural": false,
                "selections": [
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "kind",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "label",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "detail",
                    "storageKey": null
                  }
                ],
                "storageKey": null
              },
              (v8/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "authorizationRequiredReason",
                "storageKey": null
              },
              (v7/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "nextRunAt",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "recentRunStatuses",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "TarvelAiTriggerRunSummary",
                "kind": "LinkedField",
                "name": "latestRun",
                "plural": false,
                "selections": [
                  (v4/*:: as any*/),
                  (v8/*:: as any*/),
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "scheduledFor",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "startedAt",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "completedAt",
                    "storageKey": null
                  }
                ],
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "viewerCanDelete",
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
        "concreteType": "TarvelAiTriggerPageInfo",
        "kind": "LinkedField",
        "name": "pageInfo",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "hasNextPage",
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
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useTarvelAiTriggersQuery",
    "selections": (v9/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v3/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useTarvelAiTriggersQuery",
    "selections": (v9/*:: as any*/)
  },
  "params": {
    "cacheID": "b5a7145070b5d40a993c544a1f4427a3",
    "id": null,
    "metadata": {},
    "name": "useTarvelAiTriggersQuery",
    "operationKind": "query",
    "text": "query useTarvelAiTriggersQuery(\n  $tarvelId: ID!\n  $ownership: TarvelAiTriggerOwnership\n  $first: Int!\n  $after: String\n) {\n  tarvelAiTriggers(tarvelId: $tarvelId, ownership: $ownership, first: $first, after: $after) {\n    totalCount\n    edges {\n      cursor\n      node {\n        id\n        tarvelId\n        tarvel {\n          id\n          name\n          displayName\n          color\n          icon\n        }\n        owner {\n          id\n          displayName\n          avatarUrl\n        }\n        name\n        summary\n        actionPrompt\n        skill {\n          skillId\n          title\n          viewerCanOpen\n        }\n        promptSkillName\n        revision\n        editableDailySchedule {\n          dtStartLocal\n          timezone\n          intervalDays\n        }\n        event {\n          kind\n          label\n          detail\n        }\n        status\n        authorizationRequiredReason\n        timezone\n        nextRunAt\n        recentRunStatuses\n        latestRun {\n          id\n          status\n          scheduledFor\n          startedAt\n          completedAt\n        }\n        viewerCanDelete\n      }\n    }\n    pageInfo {\n      hasNextPage\n      endCursor\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "739ea17ac8c6aff9ad8abf453bc7b6ab";

export default node;
