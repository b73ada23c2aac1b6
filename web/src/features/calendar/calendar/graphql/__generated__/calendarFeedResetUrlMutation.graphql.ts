/**
 * @generated SignedSource<<a6150de5882b905e826316f3fbcd0541>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarFeedResetUrlMutation$variables = Record<PropertyKey, never>;
export type calendarFeedResetUrlMutation$data = {
  readonly resetCalendarFeedUrl: {
    readonly id: string;
    readonly includeNewTarvels: boolean;
    readonly tarvelIds: ReadonlyArray<string>;
    readonly url: string;
    readonly webcalUrl: string;
  } | null | undefined;
};
export type calendarFeedResetUrlMutation = {
  response: calendarFeedResetUrlMutation$data;
  variables: calendarFeedResetUrlMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "CalendarFeed",
    "kind": "LinkedField",
    "name": "resetCalendarFeedUrl",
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
    "name": "calendarFeedResetUrlMutation",
    "selections": (v0/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "calendarFeedResetUrlMutation",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "5e771b227dfd3f6b56b18bf619491b68",
    "id": null,
    "metadata": {},
    "name": "calendarFeedResetUrlMutation",
    "operationKind": "mutation",
    "text": "mutation calendarFeedResetUrlMutation {\n  resetCalendarFeedUrl {\n    id\n    url\n    webcalUrl\n    tarvelIds\n    includeNewTarvels\n  }\n}\n"
  }
};
})();

(node as any).hash = "c45d3964d75de24638d0214b17b4dd9e";

export default node;
