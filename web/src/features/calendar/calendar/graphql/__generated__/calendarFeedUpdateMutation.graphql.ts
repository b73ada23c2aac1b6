/**
 * @generated SignedSource<<5101ccb998fabd55470e777c717e686d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateCalendarFeedInput = {
  includeNewTarvels?: boolean | null | undefined;
  tarvelIds?: ReadonlyArray<string> | null | undefined;
};
export type calendarFeedUpdateMutation$variables = {
  input: UpdateCalendarFeedInput;
};
export type calendarFeedUpdateMutation$data = {
  readonly updateCalendarFeed: {
    readonly id: string;
    readonly includeNewTarvels: boolean;
    readonly tarvelIds: ReadonlyArray<string>;
    readonly url: string;
    readonly webcalUrl: string;
  } | null | undefined;
};
export type calendarFeedUpdateMutation = {
  response: calendarFeedUpdateMutation$data;
  variables: calendarFeedUpdateMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "CalendarFeed",
    "kind": "LinkedField",
    "name": "updateCalendarFeed",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarFeedUpdateMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "calendarFeedUpdateMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "1f156efa39f919ac949f49d8a540505f",
    "id": null,
    "metadata": {},
    "name": "calendarFeedUpdateMutation",
    "operationKind": "mutation",
    "text": "mutation calendarFeedUpdateMutation(\n  $input: UpdateCalendarFeedInput!\n) {\n  updateCalendarFeed(input: $input) {\n    id\n    url\n    webcalUrl\n    tarvelIds\n    includeNewTarvels\n  }\n}\n"
  }
};
})();

(node as any).hash = "acd40156f9ad2b87a24566b2293dc471";

export default node;
