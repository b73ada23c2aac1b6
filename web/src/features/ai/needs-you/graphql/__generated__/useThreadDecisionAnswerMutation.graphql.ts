/**
 * @generated SignedSource<<e42f156c2c00eaf82306886840b42bd3>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type ThreadDecisionAnswerInput = {
  checkboxes: ReadonlyArray<ThreadDecisionCheckboxInput>;
  decisionId: string;
  optionId: string;
  reason?: string | null | undefined;
  tarvelId: string;
};
export type ThreadDecisionCheckboxInput = {
  checked: boolean;
  fieldId: string;
};
export type useThreadDecisionAnswerMutation$variables = {
  input: ThreadDecisionAnswerInput;
};
export type useThreadDecisionAnswerMutation$data = {
  readonly answerThreadDecision: {
    readonly answer: {
      readonly optionId: string;
      readonly optionLabel: string;
      readonly reason: string | null | undefined;
    } | null | undefined;
    readonly closesAt: string | null | undefined;
    readonly createdAt: string;
    readonly fields: ReadonlyArray<{
      readonly id: string;
      readonly kind: string;
      readonly label: string;
      readonly required: boolean;
    }>;
    readonly id: string;
    readonly options: ReadonlyArray<{
      readonly id: string;
      readonly label: string;
      readonly reason: string;
    }>;
    readonly question: string;
    readonly raiserLabel: string | null | undefined;
    readonly rootMessageId: string;
    readonly tarvelId: string;
    readonly viewerCanAnswer: boolean;
  };
};
export type useThreadDecisionAnswerMutation = {
  response: useThreadDecisionAnswerMutation$data;
  variables: useThreadDecisionAnswerMutation$variables;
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
  "name": "id",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "label",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "reason",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "ThreadDecision",
    "kind": "LinkedField",
    "name": "answerThreadDecision",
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
        "name": "rootMessageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "question",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "raiserLabel",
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
        "name": "closesAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanAnswer",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ThreadDecisionOption",
        "kind": "LinkedField",
        "name": "options",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          (v3/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ThreadDecisionField",
        "kind": "LinkedField",
        "name": "fields",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "kind",
            "storageKey": null
          },
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "required",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ThreadDecisionAnswer",
        "kind": "LinkedField",
        "name": "answer",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "optionId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "optionLabel",
            "storageKey": null
          },
          (v3/*:: as any*/)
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
    "name": "useThreadDecisionAnswerMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useThreadDecisionAnswerMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "7739bfe96419359b447876505d081d5b",
    "id": null,
    "metadata": {},
    "name": "useThreadDecisionAnswerMutation",
    "operationKind": "mutation",
    "text": "mutation useThreadDecisionAnswerMutation(\n  $input: ThreadDecisionAnswerInput!\n) {\n  answerThreadDecision(input: $input) {\n    id\n    tarvelId\n    rootMessageId\n    question\n    raiserLabel\n    createdAt\n    closesAt\n    viewerCanAnswer\n    options {\n      id\n      label\n      reason\n    }\n    fields {\n      id\n      kind\n      label\n      required\n    }\n    answer {\n      optionId\n      optionLabel\n      reason\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "9323b79a1e93b6db8ec6d02142c15721";

export default node;
