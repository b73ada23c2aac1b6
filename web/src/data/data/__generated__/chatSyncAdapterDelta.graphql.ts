/**
 * @generated SignedSource<<fc860468d998aa273dec14248e1ce00a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type chatSyncAdapterDelta$data = {
  readonly cursor: string | null | undefined;
  readonly hasMore: boolean | null | undefined;
  readonly rows: ReadonlyArray<{
    readonly createdAt: string | null | undefined;
    readonly deletedAt: string | null | undefined;
    readonly messageId: string;
    readonly parentMessageId: string | null | undefined;
    readonly payload: unknown | null | undefined;
    readonly rowVersion: string | null | undefined;
    readonly sourceFreshnessAt: string | null | undefined;
    readonly tarvelId: string;
    readonly updatedAt: string | null | undefined;
  }>;
  readonly serverTime: string | null | undefined;
  readonly " $fragmentType": "chatSyncAdapterDelta";
};
export type chatSyncAdapterDelta$key = {
  readonly " $data"?: chatSyncAdapterDelta$data;
  readonly " $fragmentSpreads": FragmentRefs<"chatSyncAdapterDelta">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "chatSyncAdapterDelta",
  "selections": [
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelChatRow",
      "kind": "LinkedField",
      "name": "rows",
      "plural": true,
      "selections": [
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
          "name": "messageId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "sourceFreshnessAt",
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
          "name": "parentMessageId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "payload",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "rowVersion",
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
          "name": "deletedAt",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "serverTime",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "hasMore",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "cursor",
      "storageKey": null
    }
  ],
  "type": "TarvelChatDelta",
  "abstractKey": null
};

(node as any).hash = "5a1e241ead91fc7fea5fa41bd82f88d1";

export default node;
