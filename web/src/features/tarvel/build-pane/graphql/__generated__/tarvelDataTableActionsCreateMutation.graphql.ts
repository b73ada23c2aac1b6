/**
 * @generated SignedSource<<56b043d80b12d8810e582bf979b0cb3c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelDataTableActionsCreateMutation$variables = {
  name: string;
  tarvelId: string;
};
export type tarvelDataTableActionsCreateMutation$data = {
  readonly createTarvelDatatable: {
    readonly id: string;
    readonly name: string | null | undefined;
  } | null | undefined;
};
export type tarvelDataTableActionsCreateMutation = {
  response: tarvelDataTableActionsCreateMutation$data;
  variables: tarvelDataTableActionsCreateMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "name"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "name",
        "variableName": "name"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "Datatable",
    "kind": "LinkedField",
    "name": "createTarvelDatatable",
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
        "name": "name",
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
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelDataTableActionsCreateMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelDataTableActionsCreateMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "e042b5e16bfadc082f6613c7612477ee",
    "id": null,
    "metadata": {},
    "name": "tarvelDataTableActionsCreateMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelDataTableActionsCreateMutation(\n  $tarvelId: ID!\n  $name: String!\n) {\n  createTarvelDatatable(tarvelId: $tarvelId, name: $name) {\n    id\n    name\n  }\n}\n"
  }
};
})();

(node as any).hash = "cbe06e2caa3aa824a8b30371889fbb80";

export default node;
