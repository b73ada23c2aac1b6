/**
 * @generated SignedSource<<de093f96095f02ae458bd21edb8def3d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useAgentPaneRunChangedSubscription$variables = {
  runId: string;
};
export type useAgentPaneRunChangedSubscription$data = {
  readonly agentPaneRunChanged: {
    readonly events: ReadonlyArray<{
      readonly kind: string;
      readonly ok: boolean | null | undefined;
      readonly seq: number;
      readonly summary: string | null | undefined;
      readonly target: string | null | undefined;
      readonly text: string | null | undefined;
      readonly toolName: string | null | undefined;
    }>;
    readonly questions: ReadonlyArray<{
      readonly allowOther: boolean;
      readonly answerOptionId: string | null | undefined;
      readonly answerText: string | null | undefined;
      readonly detail: string | null | undefined;
      readonly id: string;
      readonly kind: string;
      readonly options: ReadonlyArray<{
        readonly hint: string | null | undefined;
        readonly id: string;
        readonly label: string;
        readonly recommended: boolean;
      }>;
      readonly permissionTool: string | null | undefined;
      readonly runId: string;
      readonly status: string;
      readonly text: string;
    }>;
    readonly run: {
      readonly acknowledgedAt: string | null | undefined;
      readonly createdAt: string;
      readonly errorCode: string | null | undefined;
      readonly errorMessage: string | null | undefined;
      readonly finishedAt: string | null | undefined;
      readonly folderKey: string | null | undefined;
      readonly goal: string;
      readonly id: string;
      readonly installationKey: string;
      readonly instructionSeq: number;
      readonly origin: string | null | undefined;
      readonly questions: ReadonlyArray<{
        readonly allowOther: boolean;
        readonly answerOptionId: string | null | undefined;
        readonly answerText: string | null | undefined;
        readonly detail: string | null | undefined;
        readonly id: string;
        readonly kind: string;
        readonly options: ReadonlyArray<{
          readonly hint: string | null | undefined;
          readonly id: string;
          readonly label: string;
          readonly recommended: boolean;
        }>;
        readonly permissionTool: string | null | undefined;
        readonly runId: string;
        readonly status: string;
        readonly text: string;
      }>;
      readonly queuedReason: string | null | undefined;
      readonly sessionRecorded: boolean;
      readonly status: string;
      readonly tarvelId: string;
      readonly tool: string;
      readonly turnCount: number;
      readonly updatedAt: string;
      readonly workstreamId: string | null | undefined;
    };
  };
};
export type useAgentPaneRunChangedSubscription = {
  response: useAgentPaneRunChangedSubscription$data;
  variables: useAgentPaneRunChangedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "runId"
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
  "name": "status",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "text",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "concreteType": "AgentPaneQuestion",
  "kind": "LinkedField",
  "name": "questions",
  "plural": true,
  "selections": [
    (v1/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "runId",
      "storageKey": null
    },
    (v3/*:: as any*/),
    (v4/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "detail",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "AgentPaneQuestionOption",
      "kind": "LinkedField",
      "name": "options",
      "plural": true,
      "selections": [
        (v1/*:: as any*/),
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
          "name": "hint",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "recommended",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "allowOther",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "permissionTool",
      "storageKey": null
    },
    (v2/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "answerOptionId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "answerText",
      "storageKey": null
    }
  ],
  "storageKey": null
},
v6 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "runId",
        "variableName": "runId"
      }
    ],
    "concreteType": "AgentPaneRunChange",
    "kind": "LinkedField",
    "name": "agentPaneRunChanged",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "AgentPaneRun",
        "kind": "LinkedField",
        "name": "run",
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
            "kind": "ScalarField",
            "name": "installationKey",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tool",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "folderKey",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "goal",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "origin",
            "storageKey": null
          },
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "queuedReason",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "workstreamId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "instructionSeq",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "acknowledgedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "finishedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "turnCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "errorCode",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "errorMessage",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "createdAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "updatedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sessionRecorded",
            "storageKey": null
          },
          (v5/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AgentPaneRunEvent",
        "kind": "LinkedField",
        "name": "events",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "seq",
            "storageKey": null
          },
          (v3/*:: as any*/),
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "toolName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "target",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "ok",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "summary",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      (v5/*:: as any*/)
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useAgentPaneRunChangedSubscription",
    "selections": (v6/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useAgentPaneRunChangedSubscription",
    "selections": (v6/*:: as any*/)
  },
  "params": {
    "cacheID": "c696b247ab7a6644b63d6771d9fd2fd9",
    "id": null,
    "metadata": {},
    "name": "useAgentPaneRunChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription useAgentPaneRunChangedSubscription(\n  $runId: ID!\n) {\n  agentPaneRunChanged(runId: $runId) {\n    run {\n      id\n      tarvelId\n      installationKey\n      tool\n      folderKey\n      goal\n      origin\n      status\n      queuedReason\n      workstreamId\n      instructionSeq\n      acknowledgedAt\n      finishedAt\n      turnCount\n      errorCode\n      errorMessage\n      createdAt\n      updatedAt\n      sessionRecorded\n      questions {\n        id\n        runId\n        kind\n        text\n        detail\n        options {\n          id\n          label\n          hint\n          recommended\n        }\n        allowOther\n        permissionTool\n        status\n        answerOptionId\n        answerText\n      }\n    }\n    events {\n      seq\n      kind\n      text\n      toolName\n      target\n      ok\n      summary\n    }\n    questions {\n      id\n      runId\n      kind\n      text\n      detail\n      options {\n        id\n        label\n        hint\n        recommended\n      }\n      allowOther\n      permissionTool\n      status\n      answerOptionId\n      answerText\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "baabdfe12c6b8967acdc82ad8a031c1d";

export default node;
