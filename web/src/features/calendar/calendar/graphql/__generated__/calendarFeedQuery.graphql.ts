/**
 * @generated SignedSource<<04e708e0e599e4c656d903bbcbf9e89b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarFeedQuery$variables = Record<PropertyKey, never>;
export type calendarFeedQuery$data = {
  readonly calendarFeed: {
    readonly id: string;
    readonly includeNewTarvels: boolean;
    readonly tarvelIds: ReadonlyArray<string>;
    readonly url: string;
    readonly webcalUrl: string;
  } | null | undefined;
};
export type calendarFeedQuery = {
  response: calendarFeedQuery$data;
  variables: calendarFeedQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "CalendarFeed",
    "kind": "LinkedField",
    "name": "calendarFeed",
    "plural": false,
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
        "name": "url",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "webcalUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelIds",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "includeNewTarvels",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarFeedQuery",
    "selections": (v0/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "calendarFeedQuery",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "5f74fb6451df02b3f55173ed7369eebb",
    "id": null,
    "metadata": {},
    "name": "calendarFeedQuery",
    "operationKind": "query",
    "text": "query calendarFeedQuery {\n  calendarFeed {\n    id\n    url\n    webcalUrl\n    tarvelIds\n    includeNewTarvels\n  }\n}\n"
  }
};
})();

(node as any).hash = "abde7c0112fbe6841f882c6c5900cf85";

export default node;
