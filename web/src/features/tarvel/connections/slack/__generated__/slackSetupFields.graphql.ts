/**
 * @generated SignedSource<<51707c74f514478dd388c34ab5af39f0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type slackSetupFields$data = {
  readonly backfill: {
    readonly channelCount: number;
    readonly completedChannelCount: number;
    readonly errorMessage: string | null | undefined;
    readonly importedMessageCount: number;
    readonly status: string;
  } | null | undefined;
  readonly historyWindow: string | null | undefined;
  readonly id: string;
  readonly missingScopes: ReadonlyArray<string>;
  readonly teamName: string;
  readonly " $fragmentType": "slackSetupFields";
};
export type slackSetupFields$key = {
  readonly " $data"?: slackSetupFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"slackSetupFields">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "slackSetupFields",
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
      "name": "teamName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "historyWindow",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "missingScopes",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "SlackBackfillProgress",
      "kind": "LinkedField",
      "name": "backfill",
      "plural": false,
      "selections": [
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
          "name": "importedMessageCount",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "channelCount",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "completedChannelCount",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "errorMessage",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "SlackWorkspaceSetup",
  "abstractKey": null
};

(node as any).hash = "97d9b33e0130fc8552839b78a4e1cca7";

export default node;
