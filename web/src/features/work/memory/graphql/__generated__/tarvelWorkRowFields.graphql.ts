/**
 * @generated SignedSource<<db4740458b59fae7bc1ee9b552590b52>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
export type TarvelBoardItemKind = "ARTIFACT" | "FILE" | "THREAD" | "%future added value";
import { FragmentRefs } from "relay-runtime";
export type tarvelWorkRowFields$data = {
  readonly id: string;
  readonly item: {
    readonly artifact: {
      readonly appPresentation: string | null | undefined;
      readonly type: string;
    } | null | undefined;
    readonly attention: {
      readonly hasOpenAction: boolean;
      readonly primaryAction: {
        readonly kind: string;
      } | null | undefined;
      readonly unread: boolean;
      readonly unreadCount: number;
    };
    readonly closedAt: string | null | undefined;
    readonly contentChangedAt: string | null | undefined;
    readonly file: {
      readonly contentType: string | null | undefined;
      readonly displayName: string;
      readonly filename: string;
      readonly sizeBytes: number | null | undefined;
    } | null | undefined;
    readonly id: string;
    readonly kind: TarvelBoardItemKind;
    readonly pinned: boolean;
    readonly rankAt: string | null | undefined;
    readonly replyCount: number;
    readonly rootMessageId: string | null | undefined;
    readonly title: string;
    readonly workGroupId: string | null | undefined;
  } | null | undefined;
  readonly sourceId: string;
  readonly task: {
    readonly assigneeAvatarUrl: string | null | undefined;
    readonly assigneeName: string | null | undefined;
    readonly completed: boolean;
    readonly deferredUntil: string | null | undefined;
    readonly dueAt: string | null | undefined;
    readonly id: string;
    readonly tags: ReadonlyArray<string>;
    readonly title: string;
    readonly todoListId: string;
  } | null | undefined;
  readonly typeKey: string;
  readonly " $fragmentType": "tarvelWorkRowFields";
};
export type tarvelWorkRowFields$key = {
  readonly " $data"?: tarvelWorkRowFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelWorkRowFields">;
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
  "name": "kind",
  "storageKey": null
},
v2 = {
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
  "name": "tarvelWorkRowFields",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "sourceId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "typeKey",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelBoardItem",
      "kind": "LinkedField",
      "name": "item",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        (v1/*:: as any*/),
        (v2/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "rootMessageId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "workGroupId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "contentChangedAt",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "rankAt",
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
          "name": "replyCount",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "pinned",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "TarvelBoardItemAttention",
          "kind": "LinkedField",
          "name": "attention",
          "plural": false,
          "selections": [
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "hasOpenAction",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "unread",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "unreadCount",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "concreteType": "TarvelBoardPrimaryAction",
              "kind": "LinkedField",
              "name": "primaryAction",
              "plural": false,
              "selections": [
                (v1/*:: as any*/)
              ],
              "storageKey": null
            }
          ],
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "TarvelBoardArtifact",
          "kind": "LinkedField",
          "name": "artifact",
          "plural": false,
          "selections": [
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
              "name": "appPresentation",
              "storageKey": null
            }
          ],
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "TarvelBoardFile",
          "kind": "LinkedField",
          "name": "file",
          "plural": false,
          "selections": [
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
            }
          ],
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelWorkTask",
      "kind": "LinkedField",
      "name": "task",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "todoListId",
          "storageKey": null
        },
        (v2/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "completed",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "deferredUntil",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "tags",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "dueAt",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "assigneeName",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "assigneeAvatarUrl",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "TarvelWorkRow",
  "abstractKey": null
};
})();

(node as any).hash = "ee675ed44c8f6a170312c46d908c90b6";

export default node;
