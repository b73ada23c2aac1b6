/**
 * @generated SignedSource<<a65b92a74dc0756f3f875211f3847679>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateTarvelAiTriggerDefinitionInput = {
  actionPrompt?: string | null | undefined;
  dailySchedule?: TarvelAiTriggerDailyScheduleInput | null | undefined;
  id: string;
  name: string;
  revision: number;
  summary?: string | null | undefined;
};
export type TarvelAiTriggerDailyScheduleInput = {
  dtStartLocal: string;
  intervalDays: number;
  timezone: string;
};
export type useTarvelAiTriggersUpdateSettingsMutation$variables = {
  input: UpdateTarvelAiTriggerDefinitionInput;
};
export type useTarvelAiTriggersUpdateSettingsMutation$data = {
  readonly updateTarvelAiTriggerDefinition: {
    readonly message: string | null | undefined;
    readonly status: string;
    readonly trigger: {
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
    } | null | undefined;
  };
};
export type useTarvelAiTriggersUpdateSettingsMutation = {
  response: useTarvelAiTriggersUpdateSettingsMutation$data;
  variables: useTarvelAiTriggersUpdateSettingsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "timezone",
  "storageKey": null
},
v6 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "UpdateTarvelAiTriggerDefinitionPayload",
    "kind": "LinkedField",
    "name": "updateTarvelAiTriggerDefinition",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "message",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelAiTrigger",
        "kind": "LinkedField",
        "name": "trigger",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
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
              (v2/*:: as any*/),
              (v3/*:: as any*/),
              (v4/*:: as any*/),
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
              (v2/*:: as any*/),
              (v4/*:: as any*/),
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
          (v3/*:: as any*/),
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
              (v5/*:: as any*/),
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
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "authorizationRequiredReason",
            "storageKey": null
          },
          (v5/*:: as any*/),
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
              (v2/*:: as any*/),
              (v1/*:: as any*/),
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
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useTarvelAiTriggersUpdateSettingsMutation",
    "selections": (v6/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelAiTriggersUpdateSettingsMutation",
    "selections": (v6/*:: as any*/)
  },
  "params": {
    "cacheID": "45e5ff5c5513d524e209b2f069803104",
    "id": null,
    "metadata": {},
    "name": "useTarvelAiTriggersUpdateSettingsMutation",
    "operationKind": "mutation",
    "text": "mutation useTarvelAiTriggersUpdateSettingsMutation(\n  $input: UpdateTarvelAiTriggerDefinitionInput!\n) {\n  updateTarvelAiTriggerDefinition(input: $input) {\n    status\n    message\n    trigger {\n      id\n      tarvelId\n      tarvel {\n        id\n        name\n        displayName\n        color\n        icon\n      }\n      owner {\n        id\n        displayName\n        avatarUrl\n      }\n      name\n      summary\n      actionPrompt\n      skill {\n        skillId\n        title\n        viewerCanOpen\n      }\n      promptSkillName\n      revision\n      editableDailySchedule {\n        dtStartLocal\n        timezone\n        intervalDays\n      }\n      event {\n        kind\n        label\n        detail\n      }\n      status\n      authorizationRequiredReason\n      timezone\n      nextRunAt\n      recentRunStatuses\n      latestRun {\n        id\n        status\n        scheduledFor\n        startedAt\n        completedAt\n      }\n      viewerCanDelete\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "2631a9a12617900a31ccb4cf3b26a637";

export default node;
