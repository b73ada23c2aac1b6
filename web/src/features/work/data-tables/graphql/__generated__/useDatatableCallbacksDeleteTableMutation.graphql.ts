/**
 * @generated SignedSource<<38b126bbd67e775c8ee81164a6d7d680>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useDatatableCallbacksDeleteTableMutation$variables = {
  expectedRevision: string;
  id: string;
};
export type useDatatableCallbacksDeleteTableMutation$data = {
  readonly deleteDatatable: {
    readonly id: string;
  };
};
export type useDatatableCallbacksDeleteTableMutation = {
  response: useDatatableCallbacksDeleteTableMutation$data;
  variables: useDatatableCallbacksDeleteTableMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedRevision"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "expectedRevision",
        "variableName": "expectedRevision"
      },
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "DeletedDatatableRow",
    "kind": "LinkedField",
    "name": "deleteDatatable",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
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
    "name": "useDatatableCallbacksDeleteTableMutation",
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
    "name": "useDatatableCallbacksDeleteTableMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "f2d2668fa4986ca293efeacd91c77886",
    "id": null,
    "metadata": {},
    "name": "useDatatableCallbacksDeleteTableMutation",
    "operationKind": "mutation",
    "text": "mutation useDatatableCallbacksDeleteTableMutation(\n  $id: ID!\n  $expectedRevision: DateTime!\n) {\n  deleteDatatable(id: $id, expectedRevision: $expectedRevision) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "690d80bcf883236ce3f4612ed52c0d91";

export default node;
