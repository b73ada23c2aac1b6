/**
 * @generated SignedSource<<915b80e92d38677877f7688b1fb93218>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workstreamIndexAnswerQuestionMutation$variables = {
  answerText: string;
  questionId: string;
};
export type workstreamIndexAnswerQuestionMutation$data = {
  readonly answerWorkstreamQuestion: {
    readonly answerText: string | null | undefined;
    readonly id: string;
    readonly status: string;
  } | null | undefined;
};
export type workstreamIndexAnswerQuestionMutation = {
  response: workstreamIndexAnswerQuestionMutation$data;
  variables: workstreamIndexAnswerQuestionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "answerText"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "questionId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "answerText",
        "variableName": "answerText"
      },
      {
        "kind": "Variable",
        "name": "questionId",
        "variableName": "questionId"
      }
    ],
    "concreteType": "WorkstreamOpenQuestion",
    "kind": "LinkedField",
    "name": "answerWorkstreamQuestion",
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
        "name": "answerText",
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
    "name": "workstreamIndexAnswerQuestionMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "workstreamIndexAnswerQuestionMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "3d2f69340d45e6fd5fe2bebcc37656d9",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexAnswerQuestionMutation",
    "operationKind": "mutation",
    "text": "mutation workstreamIndexAnswerQuestionMutation(\n  $questionId: ID!\n  $answerText: String!\n) {\n  answerWorkstreamQuestion(questionId: $questionId, answerText: $answerText) {\n    id\n    answerText\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "9cc39a48abcd365fb66dce21b8bf22eb";

export default node;
