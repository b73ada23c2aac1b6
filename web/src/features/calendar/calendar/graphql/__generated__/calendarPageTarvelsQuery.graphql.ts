/**
 * @generated SignedSource<<500486586f7f59c1c37ab5ec882faf43>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarPageTarvelsQuery$variables = Record<PropertyKey, never>;
export type calendarPageTarvelsQuery$data = {
  readonly tarvels: ReadonlyArray<{
    readonly calendarMembers: ReadonlyArray<{
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly handle: string | null | undefined;
      readonly userId: string | null | undefined;
    }> | null | undefined;
    readonly displayColor: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly iconReaction: {
      readonly emojiNative: string | null | undefined;
    } | null | undefined;
    readonly id: string;
    readonly memberCount: number | null | undefined;
    readonly name: string;
  }>;
};
export type calendarPageTarvelsQuery = {
  response: calendarPageTarvelsQuery$data;
  variables: calendarPageTarvelsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Literal",
        "name": "first",
        "value": 100
      }
    ],
    "concreteType": "Tarvel",
    "kind": "LinkedField",
    "name": "tarvels",
    "plural": true,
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
        "name": "name",
        "storageKey": null
      },
      (v0/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "displayColor",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "memberCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelMemberPreview",
        "kind": "LinkedField",
        "name": "calendarMembers",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "userId",
            "storageKey": null
          },
          (v0/*:: as any*/),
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
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "IconReaction",
        "kind": "LinkedField",
        "name": "iconReaction",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "emojiNative",
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ],
    "storageKey": "tarvels(first:100)"
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarPageTarvelsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "calendarPageTarvelsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "0cbdeda55f5d0626e63adfbf528dc435",
    "id": null,
    "metadata": {},
    "name": "calendarPageTarvelsQuery",
    "operationKind": "query",
    "text": "query calendarPageTarvelsQuery {\n  tarvels(first: 100) {\n    id\n    name\n    displayName\n    displayColor\n    memberCount\n    calendarMembers {\n      userId\n      displayName\n      handle\n      avatarUrl\n    }\n    iconReaction {\n      emojiNative\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "48c815168cae2cda2951d3242312829e";

export default node;
