/**
 * @generated SignedSource<<3eb28e287f51f0272fc33fe4774e1b01>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type appsHomeQuery$variables = {
  tarvelId: string;
};
export type appsHomeQuery$data = {
  readonly appsHome: {
    readonly entries: ReadonlyArray<{
      readonly description: string | null | undefined;
      readonly id: string;
      readonly needsSecret: boolean;
      readonly section: string;
      readonly title: string;
    }>;
    readonly items: ReadonlyArray<{
      readonly description: string | null | undefined;
      readonly failures7d: number;
      readonly id: string;
      readonly isDraft: boolean;
      readonly kind: string;
      readonly lastRunAt: string | null | undefined;
      readonly runs7d: number;
      readonly title: string;
      readonly updatedAt: string | null | undefined;
      readonly useCount: number;
    }>;
    readonly tarvelId: string;
  };
};
export type appsHomeQuery = {
  response: appsHomeQuery$data;
  variables: appsHomeQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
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
  "name": "title",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "description",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "AppsHome",
    "kind": "LinkedField",
    "name": "appsHome",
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
        "concreteType": "AppsHomeItem",
        "kind": "LinkedField",
        "name": "items",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "kind",
            "storageKey": null
          },
          (v2/*:: as any*/),
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "isDraft",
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
            "name": "runs7d",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "failures7d",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "useCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastRunAt",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AppsHomeEntry",
        "kind": "LinkedField",
        "name": "entries",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "section",
            "storageKey": null
          },
          (v2/*:: as any*/),
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "needsSecret",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "appsHomeQuery",
    "selections": (v4/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "appsHomeQuery",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "23d73c1625ceddf6f19fd1d53e048c4b",
    "id": null,
    "metadata": {},
    "name": "appsHomeQuery",
    "operationKind": "query",
    "text": "query appsHomeQuery(\n  $tarvelId: ID!\n) {\n  appsHome(tarvelId: $tarvelId) {\n    tarvelId\n    items {\n      id\n      kind\n      title\n      description\n      isDraft\n      updatedAt\n      runs7d\n      failures7d\n      useCount\n      lastRunAt\n    }\n    entries {\n      id\n      section\n      title\n      description\n      needsSecret\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "2ea0825fd8a575b9fad4bef373c5970b";

export default node;
