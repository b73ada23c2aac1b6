/**
 * @generated SignedSource<<e6ee86bf2f3e714fd72a3dc0b43ac7bb>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useAgentPaneQuery$variables = {
  first: number;
  tarvelId: string;
};
export type useAgentPaneQuery$data = {
  readonly agentPaneRecordedSessions: ReadonlyArray<{
    readonly computer: string | null | undefined;
    readonly id: string;
    readonly live: boolean;
    readonly mine: boolean;
    readonly title: string;
    readonly tool: string;
    readonly updatedAt: string;
    readonly waitingQuestion: string | null | undefined;
    readonly workstreamId: string;
  }>;
  readonly agentPaneRuns: ReadonlyArray<{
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
  }>;
  readonly viewerCliInstallations: ReadonlyArray<{
    readonly container: boolean;
    readonly delegationService: {
      readonly installationKey: string;
      readonly live: boolean;
      readonly toolStates: ReadonlyArray<{
        readonly reason: string | null | undefined;
        readonly state: string;
        readonly tool: string;
        readonly version: string | null | undefined;
      }>;
    } | null | undefined;
    readonly displayName: string;
    readonly folders: ReadonlyArray<{
      readonly broken: boolean;
      readonly displayName: string;
      readonly folderKey: string;
      readonly protectedLocation: boolean;
      readonly statusIssue: string | null | undefined;
      readonly tarvelId: string | null | undefined;
    }>;
    readonly id: string;
    readonly lastSeenAt: string | null | undefined;
    readonly platform: string | null | undefined;
  }>;
};
export type useAgentPaneQuery = {
  response: useAgentPaneQuery$data;
  variables: useAgentPaneQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "kind": "Variable",
  "name": "tarvelId",
  "variableName": "tarvelId"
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
  "name": "tarvelId",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "installationKey",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tool",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "folderKey",
  "storageKey": null
},
v8 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v9 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "workstreamId",
  "storageKey": null
},
v10 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "updatedAt",
  "storageKey": null
},
v11 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v12 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "live",
  "storageKey": null
},
v13 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      },
      (v2/*:: as any*/)
    ],
    "concreteType": "AgentPaneRun",
    "kind": "LinkedField",
    "name": "agentPaneRuns",
    "plural": true,
    "selections": [
      (v3/*:: as any*/),
      (v4/*:: as any*/),
      (v5/*:: as any*/),
      (v6/*:: as any*/),
      (v7/*:: as any*/),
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
      (v8/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "queuedReason",
        "storageKey": null
      },
      (v9/*:: as any*/),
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
      (v10/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "sessionRecorded",
        "storageKey": null
      },
      {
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
            "name": "text",
            "storageKey": null
          },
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
          (v8/*:: as any*/),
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
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "concreteType": "CliInstallation",
    "kind": "LinkedField",
    "name": "viewerCliInstallations",
    "plural": true,
    "selections": [
      (v3/*:: as any*/),
      (v11/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "platform",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastSeenAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "container",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AgentDelegationService",
        "kind": "LinkedField",
        "name": "delegationService",
        "plural": false,
        "selections": [
          (v5/*:: as any*/),
          (v12/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "concreteType": "AgentToolState",
            "kind": "LinkedField",
            "name": "toolStates",
            "plural": true,
            "selections": [
              (v6/*:: as any*/),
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
                "name": "version",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "reason",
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
        "concreteType": "AgentPaneFolder",
        "kind": "LinkedField",
        "name": "folders",
        "plural": true,
        "selections": [
          (v7/*:: as any*/),
          (v11/*:: as any*/),
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "statusIssue",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "protectedLocation",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "broken",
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
    "args": [
      (v2/*:: as any*/)
    ],
    "concreteType": "AgentPaneRecordedSession",
    "kind": "LinkedField",
    "name": "agentPaneRecordedSessions",
    "plural": true,
    "selections": [
      (v3/*:: as any*/),
      (v9/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "title",
        "storageKey": null
      },
      (v6/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "computer",
        "storageKey": null
      },
      (v12/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "waitingQuestion",
        "storageKey": null
      },
      (v10/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "mine",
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
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useAgentPaneQuery",
    "selections": (v13/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useAgentPaneQuery",
    "selections": (v13/*:: as any*/)
  },
  "params": {
    "cacheID": "e3ee5d0ec4c076df169ecbecf873a08d",
    "id": null,
    "metadata": {},
    "name": "useAgentPaneQuery",
    "operationKind": "query",
    "text": "query useAgentPaneQuery(\n  $tarvelId: ID!\n  $first: Int!\n) {\n  agentPaneRuns(tarvelId: $tarvelId, first: $first) {\n    id\n    tarvelId\n    installationKey\n    tool\n    folderKey\n    goal\n    origin\n    status\n    queuedReason\n    workstreamId\n    instructionSeq\n    acknowledgedAt\n    finishedAt\n    turnCount\n    errorCode\n    errorMessage\n    createdAt\n    updatedAt\n    sessionRecorded\n    questions {\n      id\n      runId\n      kind\n      text\n      detail\n      options {\n        id\n        label\n        hint\n        recommended\n      }\n      allowOther\n      permissionTool\n      status\n      answerOptionId\n      answerText\n    }\n  }\n  viewerCliInstallations {\n    id\n    displayName\n    platform\n    lastSeenAt\n    container\n    delegationService {\n      installationKey\n      live\n      toolStates {\n        tool\n        state\n        version\n        reason\n      }\n    }\n    folders {\n      folderKey\n      displayName\n      tarvelId\n      statusIssue\n      protectedLocation\n      broken\n    }\n  }\n  agentPaneRecordedSessions(tarvelId: $tarvelId) {\n    id\n    workstreamId\n    title\n    tool\n    computer\n    live\n    waitingQuestion\n    updatedAt\n    mine\n  }\n}\n"
  }
};
})();

(node as any).hash = "92e016e0a9b544c964ba5790198bcfa6";

export default node;
