/**
 * @generated SignedSource<<1c1b986e762faf11615d946aab31f808>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type meetingPageTopic$data = {
  readonly endedAt: string | null | undefined;
  readonly forming: boolean | null | undefined;
  readonly id: string;
  readonly meetingId: string | null | undefined;
  readonly notes: unknown | null | undefined;
  readonly notesGeneratedAt: string | null | undefined;
  readonly sequence: number;
  readonly startedAt: string | null | undefined;
  readonly status: string;
  readonly tarvelId: string;
  readonly title: string | null | undefined;
  readonly " $fragmentType": "meetingPageTopic";
};
export type meetingPageTopic$key = {
  readonly " $data"?: meetingPageTopic$data;
  readonly " $fragmentSpreads": FragmentRefs<"meetingPageTopic">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "meetingPageTopic",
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
      "name": "meetingId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "sequence",
      "storageKey": null
    },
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
      "name": "notes",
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
      "name": "startedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "endedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "notesGeneratedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "forming",
      "storageKey": null
    }
  ],
  "type": "MeetingTopic",
  "abstractKey": null
};

(node as any).hash = "3c8d92850cfefdfd46bfd5792f4227f0";

export default node;
