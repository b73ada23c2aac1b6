/**
 * @generated SignedSource<<48bbdba391bc42b0e21f0b6ddb4be024>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type useAgentPaneQuestionFields$data = {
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
  readonly " $fragmentType": "useAgentPaneQuestionFields";
};
export type useAgentPaneQuestionFields$key = {
  readonly " $data"?: useAgentPaneQuestionFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"useAgentPaneQuestionFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "useAgentPaneQuestionFields",
  "selections": [
    (v0/*:: as any*/),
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
        (v0/*:: as any*/),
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
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "status",
      "storageKey": null
    },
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
  "type": "AgentPaneQuestion",
  "abstractKey": null
};
})();

(node as any).hash = "a38ebbcbc742ba5f39887d2d5b7796f8";

export default node;
