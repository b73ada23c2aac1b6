/**
 * @generated SignedSource<<a5d00f14b0bfe0edfc4210ca56c9aa8a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWorkReorderGroupsMutation$variables = {
  tarvelId: string;
  workGroupIds: ReadonlyArray<string>;
};
export type tarvelWorkReorderGroupsMutation$data = {
  readonly reorderTarvelWorkGroups: ReadonlyArray<{
    readonly id: string;
    readonly position: number;
  }>;
};
export type tarvelWorkReorderGroupsMutation = {
  response: tarvelWorkReorderGroupsMutation$data;
  variables: tarvelWorkReorderGroupsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "workGroupIds"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      },
      {
        "kind": "Variable",
        "name": "workGroupIds",
        "variableName": "workGroupIds"
      }
    ],
    "concreteType": "TarvelWorkGroup",
    "kind": "LinkedField",
    "name": "reorderTarvelWorkGroups",
    "plural": true,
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
        "name": "position",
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
    "name": "tarvelWorkReorderGroupsMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWorkReorderGroupsMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "2060cd3f2f2d88ef7b045b179a56d7ef",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkReorderGroupsMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWorkReorderGroupsMutation(\n  $tarvelId: ID!\n  $workGroupIds: [ID!]!\n) {\n  reorderTarvelWorkGroups(tarvelId: $tarvelId, workGroupIds: $workGroupIds) {\n    id\n    position\n  }\n}\n"
  }
};
})();

(node as any).hash = "abddace874d31e28778cb2f31f1edf5f";

export default node;
