/**
 * @generated SignedSource<<ed4ff854d8d27a4940952187236b581d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useAgentPaneRedirectMutation$variables = {
  id: string;
  text: string;
};
export type useAgentPaneRedirectMutation$data = {
  readonly redirectAgentPaneRun: {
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
export type useAgentPaneRedirectMutation = {
  response: useAgentPaneRedirectMutation$data;
  variables: useAgentPaneRedirectMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "text"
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
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "text",
        "variableName": "text"
      }
    ],
    "concreteType": "AgentPaneRun",
    "kind": "LinkedField",
    "name": "redirectAgentPaneRun",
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
      {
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
    "name": "useAgentPaneRedirectMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useAgentPaneRedirectMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "5e3e43ea678ae5449fa029c389ad86f4",
    "id": null,
    "metadata": {},
    "name": "useAgentPaneRedirectMutation",
    "operationKind": "mutation",
    "text": "mutation useAgentPaneRedirectMutation(\n  $id: ID!\n  $text: String!\n) {\n  redirectAgentPaneRun(id: $id, text: $text) {\n    id\n    tarvelId\n    installationKey\n    tool\n    folderKey\n    goal\n    origin\n    status\n    queuedReason\n    workstreamId\n    instructionSeq\n    acknowledgedAt\n    finishedAt\n    turnCount\n    errorCode\n    errorMessage\n    createdAt\n    updatedAt\n    sessionRecorded\n    questions {\n      id\n      runId\n      kind\n      text\n      detail\n      options {\n        id\n        label\n        hint\n        recommended\n      }\n      allowOther\n      permissionTool\n      status\n      answerOptionId\n      answerText\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "7a5dc7ce7735931a0d77654b3a720e33";

export default node;
