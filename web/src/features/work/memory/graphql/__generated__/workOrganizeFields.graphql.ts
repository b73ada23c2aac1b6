/**
 * @generated SignedSource<<4aeed4305795c4cbb9646e20a699ba9a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
export type TarvelBoardItemKind = "ARTIFACT" | "FILE" | "THREAD" | "%future added value";
import { FragmentRefs } from "relay-runtime";
export type workOrganizeFields$data = {
  readonly groups: ReadonlyArray<{
    readonly existingGroupId: string | null | undefined;
    readonly key: string;
    readonly name: string;
    readonly rule: string | null | undefined;
  }>;
  readonly inboxCount: number;
  readonly placements: ReadonlyArray<{
    readonly groupKey: string;
    readonly id: string;
    readonly kind: TarvelBoardItemKind;
    readonly title: string;
  }>;
  readonly proposeFailed: boolean;
  readonly sortIds: ReadonlyArray<string>;
  readonly truncated: boolean;
  readonly unanswered: ReadonlyArray<string>;
  readonly " $fragmentType": "workOrganizeFields";
};
export type workOrganizeFields$key = {
  readonly " $data"?: workOrganizeFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"workOrganizeFields">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "workOrganizeFields",
  "selections": [
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelOrganizeGroup",
      "kind": "LinkedField",
      "name": "groups",
      "plural": true,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "key",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "name",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "rule",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "existingGroupId",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelOrganizePlacement",
      "kind": "LinkedField",
      "name": "placements",
      "plural": true,
      "selections": [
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
          "name": "id",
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
          "name": "groupKey",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "inboxCount",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "truncated",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "proposeFailed",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "unanswered",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "sortIds",
      "storageKey": null
    }
  ],
  "type": "TarvelInboxOrganization",
  "abstractKey": null
};

(node as any).hash = "a06ca58835011c064a7f92120f928f60";

export default node;
