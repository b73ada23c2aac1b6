/**
 * @generated SignedSource<<c7ca4449a72835de7b0e8c6631bbc5b3>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutTitlebarJoinTarvelMutation$variables = {
  tarvelId: string;
};
export type layoutTitlebarJoinTarvelMutation$data = {
  readonly joinTarvel: {
    readonly id: string;
    readonly name: string;
  } | null | undefined;
};
export type layoutTitlebarJoinTarvelMutation = {
  response: layoutTitlebarJoinTarvelMutation$data;
  variables: layoutTitlebarJoinTarvelMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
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
      }
    ],
    "concreteType": "Tarvel",
    "kind": "LinkedField",
    "name": "joinTarvel",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "layoutTitlebarJoinTarvelMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "layoutTitlebarJoinTarvelMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c29ae019794e487cf204d33eb5a7e882",
    "id": null,
    "metadata": {},
    "name": "layoutTitlebarJoinTarvelMutation",
    "operationKind": "mutation",
    "text": "mutation layoutTitlebarJoinTarvelMutation(\n  $tarvelId: ID!\n) {\n  joinTarvel(tarvelId: $tarvelId) {\n    id\n    name\n  }\n}\n"
  }
};
})();

(node as any).hash = "2dfda6b6fab1a8767ee93d47d8e02108";

export default node;
