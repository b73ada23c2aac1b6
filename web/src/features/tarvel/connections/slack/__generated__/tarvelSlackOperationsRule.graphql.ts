/**
 * @generated SignedSource<<df39d6f8549390e4f6435f1cafb57de8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type tarvelSlackOperationsRule$data = {
  readonly aiWriteAccess: boolean;
  readonly channelId: string;
  readonly channelName: string;
  readonly createThreadCards: boolean;
  readonly id: string;
  readonly isPrivate: boolean;
  readonly lagSeconds: number | null | undefined;
  readonly needsInvite: boolean;
  readonly readAccess: boolean;
  readonly readGuidance: string | null | undefined;
  readonly writeGuidance: string | null | undefined;
  readonly " $fragmentType": "tarvelSlackOperationsRule";
};
export type tarvelSlackOperationsRule$key = {
  readonly " $data"?: tarvelSlackOperationsRule$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelSlackOperationsRule">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "tarvelSlackOperationsRule",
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
      "name": "channelId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "channelName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "isPrivate",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "readAccess",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "aiWriteAccess",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "readGuidance",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "writeGuidance",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "createThreadCards",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "needsInvite",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "lagSeconds",
      "storageKey": null
    }
  ],
  "type": "SlackChannelRule",
  "abstractKey": null
};

(node as any).hash = "0e558342c4a3cfcc600546768f6b4deb";

export default node;
