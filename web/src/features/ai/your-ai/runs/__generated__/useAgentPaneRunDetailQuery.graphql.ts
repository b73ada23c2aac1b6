/**
 * @generated SignedSource<<b310cb694e67f5ffa37ed6dd3770ba13>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useAgentPaneRunDetailQuery$variables = {
  afterSeq: number;
  first: number;
  runId: string;
};
export type useAgentPaneRunDetailQuery$data = {
  readonly agentPaneRunDetail: {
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
    } | null | undefined;
  };
};
export type useAgentPaneRunDetailQuery = {
  response: useAgentPaneRunDetailQuery$data;
  variables: useAgentPaneRunDetailQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "afterSeq"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "runId"
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "text",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "concreteType": "AgentPaneQuestion",
  "kind": "LinkedField",
  "name": "questions",
  "plural": true,
  "selections": [
    (v3/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "runId",
      "storageKey": null
    },
    (v5/*:: as any*/),
    (v6/*:: as any*/),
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
        (v3/*:: as any*/),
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
    (v4/*:: as any*/),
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
v8 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "afterSeq",
        "variableName": "afterSeq"
      },
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      },
      {
        "kind": "Variable",
        "name": "runId",
        "variableName": "runId"
      }
    ],
    "concreteType": "AgentPaneRunDetail",
    "kind": "LinkedField",
    "name": "agentPaneRunDetail",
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
          (v3/*:: as any*/),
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
          (v4/*:: as any*/),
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
          (v7/*:: as any*/)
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
          (v5/*:: as any*/),
          (v6/*:: as any*/),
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
      (v7/*:: as any*/)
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
    "name": "useAgentPaneRunDetailQuery",
    "selections": (v8/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useAgentPaneRunDetailQuery",
    "selections": (v8/*:: as any*/)
  },
  "params": {
    "cacheID": "b4fc1f4b384cf374a32368be19a5fe6b",
    "id": null,
    "metadata": {},
    "name": "useAgentPaneRunDetailQuery",
    "operationKind": "query",
    "text": "query useAgentPaneRunDetailQuery(\n  $runId: ID!\n  $afterSeq: Int!\n  $first: Int!\n) {\n  agentPaneRunDetail(runId: $runId, afterSeq: $afterSeq, first: $first) {\n    run {\n      id\n      tarvelId\n      installationKey\n      tool\n      folderKey\n      goal\n      origin\n      status\n      queuedReason\n      workstreamId\n      instructionSeq\n      acknowledgedAt\n      finishedAt\n      turnCount\n      errorCode\n      errorMessage\n      createdAt\n      updatedAt\n      sessionRecorded\n      questions {\n        id\n        runId\n        kind\n        text\n        detail\n        options {\n          id\n          label\n          hint\n          recommended\n        }\n        allowOther\n        permissionTool\n        status\n        answerOptionId\n        answerText\n      }\n    }\n    events {\n      seq\n      kind\n      text\n      toolName\n      target\n      ok\n      summary\n    }\n    questions {\n      id\n      runId\n      kind\n      text\n      detail\n      options {\n        id\n        label\n        hint\n        recommended\n      }\n      allowOther\n      permissionTool\n      status\n      answerOptionId\n      answerText\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "cd281de762d4f6ff5cc112519ddf4520";

export default node;
