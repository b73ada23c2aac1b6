/**
 * @generated SignedSource<<5a66fc5da7a0f404a0337d83c28e731a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsDeleteItemCalendarEventMutation$variables = {
  id: string;
};
export type tarvelSlugMutationOperationsDeleteItemCalendarEventMutation$data = {
  readonly deleteTarvelCalendarEvent: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsDeleteItemCalendarEventMutation = {
  response: tarvelSlugMutationOperationsDeleteItemCalendarEventMutation$data;
  variables: tarvelSlugMutationOperationsDeleteItemCalendarEventMutation$variables;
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
    "concreteType": "DeletedTarvelItem",
    "kind": "LinkedField",
    "name": "deleteTarvelCalendarEvent",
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
        "name": "kind",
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
    "name": "tarvelSlugMutationOperationsDeleteItemCalendarEventMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsDeleteItemCalendarEventMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "4553b33f6423ba2c77c430af61fb2d64",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsDeleteItemCalendarEventMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsDeleteItemCalendarEventMutation(\n  $id: ID!\n) {\n  deleteTarvelCalendarEvent(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "7f71a2f2cb9b2ae457c224308369c092";

export default node;
