/**
 * @generated SignedSource<<69eb0dd72a65e320a8fabd5fcf7859fe>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type artifactGraphqlChatMessage$data = {
  readonly actor: {
    readonly avatarUrl: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly id: string;
  } | null | undefined;
  readonly actorUserId: string | null | undefined;
  readonly clientMessageId: string | null | undefined;
  readonly createdAt: string;
  readonly deletedAt: string | null | undefined;
  readonly editedAt: string | null | undefined;
  readonly id: string;
  readonly parentMessageId: string | null | undefined;
  readonly payload: unknown | null | undefined;
  readonly type: string;
  readonly " $fragmentType": "artifactGraphqlChatMessage";
};
export type artifactGraphqlChatMessage$key = {
  readonly " $data"?: artifactGraphqlChatMessage$data;
  readonly " $fragmentSpreads": FragmentRefs<"artifactGraphqlChatMessage">;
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
  "name": "artifactGraphqlChatMessage",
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
          "name": "avatarUrl",
          "storageKey": null
        }
      ],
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
      "name": "deletedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "editedAt",
      "storageKey": null
    }
  ],
  "type": "TarvelMessage",
  "abstractKey": null
};
})();

(node as any).hash = "ac7681618a5633657421bdcc44fb44b9";

export default node;
