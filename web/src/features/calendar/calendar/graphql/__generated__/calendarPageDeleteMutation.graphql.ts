/**
 * @generated SignedSource<<bde3f584a8ccbd9782efbd2eebcdd6c1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarPageDeleteMutation$variables = {
  id: string;
  occurrenceStartAt?: string | null | undefined;
  scope?: string | null | undefined;
};
export type calendarPageDeleteMutation$data = {
  readonly deleteCalendarEvent: {
    readonly id: string;
    readonly occurrenceStartAt: string | null | undefined;
    readonly scope: string | null | undefined;
  } | null | undefined;
};
export type calendarPageDeleteMutation = {
  response: calendarPageDeleteMutation$data;
  variables: calendarPageDeleteMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "occurrenceStartAt"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "scope"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "occurrenceStartAt",
        "variableName": "occurrenceStartAt"
      },
      {
        "kind": "Variable",
        "name": "scope",
        "variableName": "scope"
      }
    ],
    "concreteType": "DeletedCalendarEvent",
    "kind": "LinkedField",
    "name": "deleteCalendarEvent",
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
        "name": "scope",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "occurrenceStartAt",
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
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarPageDeleteMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "calendarPageDeleteMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "e30ba7a8a1306205aa4d8b8af3624ead",
    "id": null,
    "metadata": {},
    "name": "calendarPageDeleteMutation",
    "operationKind": "mutation",
    "text": "mutation calendarPageDeleteMutation(\n  $id: ID!\n  $scope: String\n  $occurrenceStartAt: DateTime\n) {\n  deleteCalendarEvent(id: $id, scope: $scope, occurrenceStartAt: $occurrenceStartAt) {\n    id\n    scope\n    occurrenceStartAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "3c5f8093ee1a5bd85d1a5f4581a84ccf";

export default node;
