/**
 * @generated SignedSource<<e57a2c3304fb37c74240c57eaa3f32a8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsDeleteCalendarEventMutation$variables = {
  id: string;
};
export type tarvelTypeHomeOperationsDeleteCalendarEventMutation$data = {
  readonly deleteTarvelCalendarEvent: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelTypeHomeOperationsDeleteCalendarEventMutation = {
  response: tarvelTypeHomeOperationsDeleteCalendarEventMutation$data;
  variables: tarvelTypeHomeOperationsDeleteCalendarEventMutation$variables;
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
    "name": "tarvelTypeHomeOperationsDeleteCalendarEventMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsDeleteCalendarEventMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "cce46385b09a10161997e693475c9bb1",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsDeleteCalendarEventMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTypeHomeOperationsDeleteCalendarEventMutation(\n  $id: ID!\n) {\n  deleteTarvelCalendarEvent(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "3b33e5593a29ecbe918fff73ed797e95";

export default node;
