/**
 * @generated SignedSource<<4ba67935e6ea515444e85da5b7c6e3d5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPagesSetBarMutation$variables = {
  entries: ReadonlyArray<string>;
  tarvelId: string;
};
export type tarvelPagesSetBarMutation$data = {
  readonly setTarvelPagesBar: {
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
  } | null | undefined;
};
export type tarvelPagesSetBarMutation = {
  response: tarvelPagesSetBarMutation$data;
  variables: tarvelPagesSetBarMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "entries"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "entries",
        "variableName": "entries"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelBuildData",
    "kind": "LinkedField",
    "name": "setTarvelPagesBar",
    "plural": false,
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
          (v2/*:: as any*/),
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
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "slug",
            "storageKey": null
          },
          (v2/*:: as any*/),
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
              (v3/*:: as any*/),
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
              (v3/*:: as any*/),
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
          (v3/*:: as any*/),
          (v4/*:: as any*/),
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
              (v3/*:: as any*/),
              (v4/*:: as any*/)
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
              (v3/*:: as any*/),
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
          (v3/*:: as any*/),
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
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelPagesSetBarMutation",
    "selections": (v5/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelPagesSetBarMutation",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "9150a467de3ced30244540918d9ac0b9",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesSetBarMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPagesSetBarMutation(\n  $tarvelId: ID!\n  $entries: [String!]!\n) {\n  setTarvelPagesBar(tarvelId: $tarvelId, entries: $entries) {\n    tarvelId\n    bar\n    builtInPages {\n      key\n      title\n      alwaysInBar\n      reachableFrom\n    }\n    pages {\n      id\n      slug\n      title\n      icon\n      published\n      draft {\n        id\n        version\n        authorName\n        outOfDate\n        problemCount\n      }\n      waitingActions {\n        id\n        label\n        reason\n      }\n    }\n    recordTypes {\n      id\n      name\n      fieldCount\n      storedIn {\n        id\n        name\n      }\n      shownOn\n      keptBy\n      keeperName\n      viewPageId\n      sync {\n        id\n        adapterId\n        adapterName\n        needsSecret\n        consecutiveFailures\n        lastFailedAt\n        lastError\n        overdue\n        everyMinutes\n      }\n    }\n    admins {\n      id\n      displayName\n      avatarUrl\n    }\n    guideSources {\n      connections {\n        kind\n        names\n      }\n      dataAdapters\n      tools\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "2f4f25c48e5551c85c33facc50719e23";

export default node;
