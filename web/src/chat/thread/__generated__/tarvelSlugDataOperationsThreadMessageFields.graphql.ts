/**
 * @generated SignedSource<<3164f466ad675db19c080984a56ccb87>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type tarvelSlugDataOperationsThreadMessageFields$data = {
  readonly actor: {
    readonly avatarUrl: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly handle: string | null | undefined;
    readonly id: string;
    readonly presenceStatus: string | null | undefined;
  } | null | undefined;
  readonly actorUserId: string | null | undefined;
  readonly attachments: ReadonlyArray<{
    readonly contentType: string | null | undefined;
    readonly filename: string | null | undefined;
    readonly id: string;
    readonly sizeBytes: number | null | undefined;
    readonly url: string | null | undefined;
  }> | null | undefined;
  readonly clientMessageId: string | null | undefined;
  readonly closedAt: string | null | undefined;
  readonly createdAt: string;
  readonly deletedAt: string | null | undefined;
  readonly editedAt: string | null | undefined;
  readonly editedByUserId: string | null | undefined;
  readonly guestDisplayName: string | null | undefined;
  readonly id: string;
  readonly parentMessageId: string | null | undefined;
  readonly payload: unknown | null | undefined;
  readonly replyCount: number | null | undefined;
  readonly threadTitle: string | null | undefined;
  readonly type: string;
  readonly workstreamId: string | null | undefined;
  readonly " $fragmentType": "tarvelSlugDataOperationsThreadMessageFields";
};
export type tarvelSlugDataOperationsThreadMessageFields$key = {
  readonly " $data"?: tarvelSlugDataOperationsThreadMessageFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelSlugDataOperationsThreadMessageFields">;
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
  "name": "tarvelSlugDataOperationsThreadMessageFields",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "clientMessageId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "type",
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
      "name": "createdAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "actorUserId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "User",
      "kind": "LinkedField",
      "name": "actor",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "displayName",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "handle",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "avatarUrl",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "presenceStatus",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "guestDisplayName",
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
      "name": "parentMessageId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "replyCount",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "threadTitle",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "closedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "deletedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "editedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "editedByUserId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelMessageAttachment",
      "kind": "LinkedField",
      "name": "attachments",
      "plural": true,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "filename",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "contentType",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "sizeBytes",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "url",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "TarvelMessage",
  "abstractKey": null
};
})();

(node as any).hash = "defc8cfc17f5a7812cd99000899b3417";

export default node;
