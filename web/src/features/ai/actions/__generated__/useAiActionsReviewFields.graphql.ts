/**
 * @generated SignedSource<<12d84b77652384aa76c5b3d5b30c3c80>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type useAiActionsReviewFields$data = {
  readonly actionType: string;
  readonly appId: string | null | undefined;
  readonly appTitle: string | null | undefined;
  readonly body: string | null | undefined;
  readonly capabilityDigest: string | null | undefined;
  readonly capabilityReview: unknown | null | undefined;
  readonly createdAt: string;
  readonly draftFingerprint: string | null | undefined;
  readonly expiresAt: string | null | undefined;
  readonly id: string;
  readonly manifestVersion: number | null | undefined;
  readonly requestedBy: string | null | undefined;
  readonly resultResource: {
    readonly id: string;
    readonly kind: string;
    readonly title: string | null | undefined;
    readonly webPath: string | null | undefined;
  } | null | undefined;
  readonly reviewReason: string | null | undefined;
  readonly revision: number;
  readonly sourceToolMessageId: string | null | undefined;
  readonly sourceTurnId: string | null | undefined;
  readonly status: string;
  readonly targetId: string;
  readonly targetKind: string;
  readonly tarvelId: string;
  readonly title: string;
  readonly updatedAt: string;
  readonly workstreamId: string | null | undefined;
  readonly " $fragmentType": "useAiActionsReviewFields";
};
export type useAiActionsReviewFields$key = {
  readonly " $data"?: useAiActionsReviewFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"useAiActionsReviewFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "useAiActionsReviewFields",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "actionType",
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
      "name": "revision",
      "storageKey": null
    },
    (v1/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "body",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "targetKind",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "targetId",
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
      "name": "workstreamId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "sourceTurnId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "sourceToolMessageId",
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
      "name": "updatedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "expiresAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "AiActionResultResource",
      "kind": "LinkedField",
      "name": "resultResource",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "kind",
          "storageKey": null
        },
        (v1/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "webPath",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "appId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "appTitle",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "requestedBy",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "reviewReason",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "manifestVersion",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "draftFingerprint",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "capabilityDigest",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "capabilityReview",
      "storageKey": null
    }
  ],
  "type": "AppPublicationReviewAction",
  "abstractKey": null
};
})();

(node as any).hash = "34eeceeaddc1368231e0d243a74db943";

export default node;
