/**
 * @generated SignedSource<<184db440b6226f6301aaa3b533f28690>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type useAgentPaneEventFields$data = {
  readonly kind: string;
  readonly ok: boolean | null | undefined;
  readonly seq: number;
  readonly summary: string | null | undefined;
  readonly target: string | null | undefined;
  readonly text: string | null | undefined;
  readonly toolName: string | null | undefined;
  readonly " $fragmentType": "useAgentPaneEventFields";
};
export type useAgentPaneEventFields$key = {
  readonly " $data"?: useAgentPaneEventFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"useAgentPaneEventFields">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "useAgentPaneEventFields",
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "seq",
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
  "type": "AgentPaneRunEvent",
  "abstractKey": null
};

(node as any).hash = "46b6b714fbe1ae83171eac04a707ee3f";

export default node;
