/**
 * @generated SignedSource<<b3052e234278e8a599bc1eb884c754c3>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksEventHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksEventHoverQuery$data = {
  readonly calendarEvent: {
    readonly attendeeCount: number | null | undefined;
    readonly description: string | null | undefined;
    readonly endAt: string | null | undefined;
    readonly id: string;
    readonly isAllDay: boolean | null | undefined;
    readonly location: string | null | undefined;
    readonly startAt: string | null | undefined;
    readonly tarvelName: string | null | undefined;
    readonly title: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksEventHoverQuery = {
  response: useEntityDataCallbacksEventHoverQuery$data;
  variables: useEntityDataCallbacksEventHoverQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "CalendarEvent",
    "kind": "LinkedField",
    "name": "calendarEvent",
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
        "name": "title",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "startAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "endAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isAllDay",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "description",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "location",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "attendeeCount",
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
    "name": "useEntityDataCallbacksEventHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksEventHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "fa85a4e7b8b4ee743890db50b51ca6b9",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksEventHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksEventHoverQuery(\n  $id: ID!\n) {\n  calendarEvent(id: $id) {\n    id\n    title\n    startAt\n    endAt\n    isAllDay\n    tarvelName\n    description\n    location\n    attendeeCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "8b0806c4e913ee949be17183ec3e2abe";

export default node;
