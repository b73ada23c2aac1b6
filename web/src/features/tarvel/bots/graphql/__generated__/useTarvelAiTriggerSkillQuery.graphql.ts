/**
 * @generated SignedSource<<581cf9ade647f9c39dea9411407eea19>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelAiTriggerSkillQuery$variables = {
  id: string;
};
export type useTarvelAiTriggerSkillQuery$data = {
  readonly tarvelAiTrigger: {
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
      readonly grade: {
        readonly excludedRuns: number;
        readonly health: string;
        readonly runCount: number;
        readonly score: number | null | undefined;
      } | null | undefined;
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
  } | null | undefined;
};
export type useTarvelAiTriggerSkillQuery = {
  response: useTarvelAiTriggerSkillQuery$data;
  variables: useTarvelAiTriggerSkillQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "timezone",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v6 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "TarvelAiTrigger",
    "kind": "LinkedField",
    "name": "tarvelAiTrigger",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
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
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          (v3/*:: as any*/),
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
          (v1/*:: as any*/),
          (v3/*:: as any*/),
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
      (v2/*:: as any*/),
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
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelAiTriggerSkillGrade",
            "kind": "LinkedField",
            "name": "grade",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "health",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "score",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "runCount",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "excludedRuns",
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
          (v4/*:: as any*/),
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
      (v5/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "authorizationRequiredReason",
        "storageKey": null
      },
      (v4/*:: as any*/),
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
          (v1/*:: as any*/),
          (v5/*:: as any*/),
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
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useTarvelAiTriggerSkillQuery",
    "selections": (v6/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelAiTriggerSkillQuery",
    "selections": (v6/*:: as any*/)
  },
  "params": {
    "cacheID": "96841ee7cd2938010b21b1a1371c41bc",
    "id": null,
    "metadata": {},
    "name": "useTarvelAiTriggerSkillQuery",
    "operationKind": "query",
    "text": "query useTarvelAiTriggerSkillQuery(\n  $id: ID!\n) {\n  tarvelAiTrigger(id: $id) {\n    id\n    tarvelId\n    tarvel {\n      id\n      name\n      displayName\n      color\n      icon\n    }\n    owner {\n      id\n      displayName\n      avatarUrl\n    }\n    name\n    summary\n    actionPrompt\n    skill {\n      skillId\n      title\n      viewerCanOpen\n      grade {\n        health\n        score\n        runCount\n        excludedRuns\n      }\n    }\n    promptSkillName\n    revision\n    editableDailySchedule {\n      dtStartLocal\n      timezone\n      intervalDays\n    }\n    event {\n      kind\n      label\n      detail\n    }\n    status\n    authorizationRequiredReason\n    timezone\n    nextRunAt\n    recentRunStatuses\n    latestRun {\n      id\n      status\n      scheduledFor\n      startedAt\n      completedAt\n    }\n    viewerCanDelete\n  }\n}\n"
  }
};
})();

(node as any).hash = "b976c6fac519d867f3d75950e6eeffb7";

export default node;
