/**
 * @generated SignedSource<<1a167b8753ac8f209d510c498222f20b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type useViewerSetupIntentFields$data = {
  readonly aiWorking: boolean;
  readonly codeExpiresAt: string | null | undefined;
  readonly completedAt: string | null | undefined;
  readonly connectedAt: string | null | undefined;
  readonly connectedHost: string | null | undefined;
  readonly connectedTool: string | null | undefined;
  readonly firstJob: string | null | undefined;
  readonly id: string;
  readonly intentSaved: boolean;
  readonly knownProjects: ReadonlyArray<{
    readonly detail: string | null | undefined;
    readonly from: string | null | undefined;
    readonly title: string;
    readonly work: string | null | undefined;
  }>;
  readonly linkedWorkstreamId: string | null | undefined;
  readonly os: string | null | undefined;
  readonly questionOptions: ReadonlyArray<string>;
  readonly questionText: string | null | undefined;
  readonly reportSummaries: ReadonlyArray<string>;
  readonly role: string | null | undefined;
  readonly stage: string | null | undefined;
  readonly startedAt: string;
  readonly status: string;
  readonly tarvelId: string;
  readonly tool: string | null | undefined;
  readonly " $fragmentType": "useViewerSetupIntentFields";
};
export type useViewerSetupIntentFields$key = {
  readonly " $data"?: useViewerSetupIntentFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"useViewerSetupIntentFields">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "useViewerSetupIntentFields",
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
      "name": "tarvelId",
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
      "name": "stage",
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
      "name": "os",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "codeExpiresAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "connectedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "connectedTool",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "connectedHost",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "aiWorking",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "intentSaved",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "firstJob",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "role",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "SetupIntentKnownProject",
      "kind": "LinkedField",
      "name": "knownProjects",
      "plural": true,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "title",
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
          "kind": "ScalarField",
          "name": "from",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "work",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "questionOptions",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "linkedWorkstreamId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "questionText",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "reportSummaries",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "startedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "completedAt",
      "storageKey": null
    }
  ],
  "type": "ViewerSetupIntent",
  "abstractKey": null
};

(node as any).hash = "532f212f082cebd6bf578fef7dfd437c";

export default node;
