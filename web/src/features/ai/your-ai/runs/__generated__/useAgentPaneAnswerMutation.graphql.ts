/**
 * @generated SignedSource<<9dd638e99d1cf62467c529a4c00a65b5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useAgentPaneAnswerMutation$variables = {
  optionId?: string | null | undefined;
  questionId: string;
  text?: string | null | undefined;
};
export type useAgentPaneAnswerMutation$data = {
  readonly answerAgentPaneQuestion: {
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
export type useAgentPaneAnswerMutation = {
  response: useAgentPaneAnswerMutation$data;
  variables: useAgentPaneAnswerMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "optionId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "questionId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "text"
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
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "optionId",
        "variableName": "optionId"
      },
      {
        "kind": "Variable",
        "name": "questionId",
        "variableName": "questionId"
      },
      {
        "kind": "Variable",
        "name": "text",
        "variableName": "text"
      }
    ],
    "concreteType": "AgentPaneRun",
    "kind": "LinkedField",
    "name": "answerAgentPaneQuestion",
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
    "name": "useAgentPaneAnswerMutation",
    "selections": (v5/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useAgentPaneAnswerMutation",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "84f7bca8ad1ad17804f58a0f43a58378",
    "id": null,
    "metadata": {},
    "name": "useAgentPaneAnswerMutation",
    "operationKind": "mutation",
    "text": "mutation useAgentPaneAnswerMutation(\n  $questionId: ID!\n  $optionId: ID\n  $text: String\n) {\n  answerAgentPaneQuestion(questionId: $questionId, optionId: $optionId, text: $text) {\n    id\n    tarvelId\n    installationKey\n    tool\n    folderKey\n    goal\n    origin\n    status\n    queuedReason\n    workstreamId\n    instructionSeq\n    acknowledgedAt\n    finishedAt\n    turnCount\n    errorCode\n    errorMessage\n    createdAt\n    updatedAt\n    sessionRecorded\n    questions {\n      id\n      runId\n      kind\n      text\n      detail\n      options {\n        id\n        label\n        hint\n        recommended\n      }\n      allowOther\n      permissionTool\n      status\n      answerOptionId\n      answerText\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "6807411535c6234ffcf6907a8db6a068";

export default node;
