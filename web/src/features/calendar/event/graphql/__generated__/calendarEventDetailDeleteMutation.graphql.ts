/**
 * @generated SignedSource<<780fb181a48e8f07147c7c0ffe174ba6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventDetailDeleteMutation$variables = {
  id: string;
  occurrenceStartAt?: string | null | undefined;
  scope?: string | null | undefined;
};
export type calendarEventDetailDeleteMutation$data = {
  readonly deleteCalendarEvent: {
    readonly id: string;
    readonly occurrenceStartAt: string | null | undefined;
    readonly scope: string | null | undefined;
  } | null | undefined;
};
export type calendarEventDetailDeleteMutation = {
  response: calendarEventDetailDeleteMutation$data;
  variables: calendarEventDetailDeleteMutation$variables;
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
    "name": "calendarEventDetailDeleteMutation",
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
    "name": "calendarEventDetailDeleteMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "50ba169df07eb53f41e7a0e1dc59cbc2",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailDeleteMutation",
    "operationKind": "mutation",
    "text": "mutation calendarEventDetailDeleteMutation(\n  $id: ID!\n  $scope: String\n  $occurrenceStartAt: DateTime\n) {\n  deleteCalendarEvent(id: $id, scope: $scope, occurrenceStartAt: $occurrenceStartAt) {\n    id\n    scope\n    occurrenceStartAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "4267bf55a1be17b9f45614e24b7ea2f7";

export default node;
