/**
 * @generated SignedSource<<3789a4170c31d53bec64a6865d03036a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type tarvelBuildDataFields$data = {
  readonly admins: ReadonlyArray<{
    readonly avatarUrl: string | null | undefined;
    readonly displayName: string;
    readonly id: string;
  }>;
  readonly bar: ReadonlyArray<string>;
  readonly builtInPages: ReadonlyArray<{
    readonly alwaysInBar: boolean;
    readonly key: string;
    readonly reachableFrom: string | null | undefined;
    readonly title: string;
  }>;
  readonly guideSources: {
    readonly connections: ReadonlyArray<{
      readonly kind: string;
      readonly names: ReadonlyArray<string>;
    }>;
    readonly dataAdapters: ReadonlyArray<string>;
    readonly tools: ReadonlyArray<string>;
  } | null | undefined;
  readonly pages: ReadonlyArray<{
    readonly draft: {
      readonly authorName: string | null | undefined;
      readonly id: string;
      readonly outOfDate: boolean;
      readonly problemCount: number;
      readonly version: number;
    } | null | undefined;
    readonly icon: string | null | undefined;
    readonly id: string;
    readonly published: boolean;
    readonly slug: string;
    readonly title: string;
    readonly waitingActions: ReadonlyArray<{
      readonly id: string;
      readonly label: string;
      readonly reason: string;
    }>;
  }>;
  readonly recordTypes: ReadonlyArray<{
    readonly fieldCount: number;
    readonly id: string;
    readonly keeperName: string | null | undefined;
    readonly keptBy: string;
    readonly name: string;
    readonly shownOn: ReadonlyArray<string>;
    readonly storedIn: {
      readonly id: string;
      readonly name: string;
    } | null | undefined;
    readonly sync: {
      readonly adapterId: string;
      readonly adapterName: string;
      readonly consecutiveFailures: number;
      readonly everyMinutes: number | null | undefined;
      readonly id: string;
      readonly lastError: string | null | undefined;
      readonly lastFailedAt: string | null | undefined;
      readonly needsSecret: boolean;
      readonly overdue: boolean;
    } | null | undefined;
    readonly viewPageId: string | null | undefined;
  }>;
  readonly tarvelId: string;
  readonly " $fragmentType": "tarvelBuildDataFields";
};
export type tarvelBuildDataFields$key = {
  readonly " $data"?: tarvelBuildDataFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelBuildDataFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "tarvelBuildDataFields",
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
      "name": "bar",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelBuiltInPage",
      "kind": "LinkedField",
      "name": "builtInPages",
      "plural": true,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "key",
          "storageKey": null
        },
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "alwaysInBar",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "reachableFrom",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelBuildPage",
      "kind": "LinkedField",
      "name": "pages",
      "plural": true,
      "selections": [
        (v1/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "slug",
          "storageKey": null
        },
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "icon",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "published",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "TarvelPageDraft",
          "kind": "LinkedField",
          "name": "draft",
          "plural": false,
          "selections": [
            (v1/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "version",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "authorName",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "outOfDate",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "problemCount",
              "storageKey": null
            }
          ],
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "TarvelPageWaitingAction",
          "kind": "LinkedField",
          "name": "waitingActions",
          "plural": true,
          "selections": [
            (v1/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "label",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "reason",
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
      "concreteType": "TarvelRecordType",
      "kind": "LinkedField",
      "name": "recordTypes",
      "plural": true,
      "selections": [
        (v1/*:: as any*/),
        (v2/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "fieldCount",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "TarvelRecordTypeTable",
          "kind": "LinkedField",
          "name": "storedIn",
          "plural": false,
          "selections": [
            (v1/*:: as any*/),
            (v2/*:: as any*/)
          ],
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "shownOn",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "keptBy",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "keeperName",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "viewPageId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "concreteType": "TarvelRecordTypeSync",
          "kind": "LinkedField",
          "name": "sync",
          "plural": false,
          "selections": [
            (v1/*:: as any*/),
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "adapterId",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "adapterName",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "needsSecret",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "consecutiveFailures",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "lastFailedAt",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "lastError",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "overdue",
              "storageKey": null
            },
            {
              "alias": null,
              "args": null,
              "kind": "ScalarField",
              "name": "everyMinutes",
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
      "concreteType": "TarvelBuildAdmin",
      "kind": "LinkedField",
      "name": "admins",
      "plural": true,
      "selections": [
        (v1/*:: as any*/),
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
      "concreteType": "TarvelBuildGuideSources",
      "kind": "LinkedField",
      "name": "guideSources",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "concreteType": "TarvelBuildGuideConnection",
          "kind": "LinkedField",
          "name": "connections",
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
              "name": "names",
              "storageKey": null
            }
          ],
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "dataAdapters",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "tools",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "TarvelBuildData",
  "abstractKey": null
};
})();

(node as any).hash = "1f5c1c23f06ab7040cc4ed143e7d6fe4";

export default node;
