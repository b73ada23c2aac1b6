/**
 * @generated SignedSource<<d1e9a0a31872db806a63f36dbc3c7e34>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutTitlebarReorderTarvelMutation$variables = {
  afterTarvelId?: string | null | undefined;
  beforeTarvelId?: string | null | undefined;
  tarvelId: string;
};
export type layoutTitlebarReorderTarvelMutation$data = {
  readonly reorderTarvel: boolean | null | undefined;
};
export type layoutTitlebarReorderTarvelMutation = {
  response: layoutTitlebarReorderTarvelMutation$data;
  variables: layoutTitlebarReorderTarvelMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "afterTarvelId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "beforeTarvelId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "afterTarvelId",
        "variableName": "afterTarvelId"
      },
      {
        "kind": "Variable",
        "name": "beforeTarvelId",
        "variableName": "beforeTarvelId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "kind": "ScalarField",
    "name": "reorderTarvel",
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
    "name": "layoutTitlebarReorderTarvelMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "layoutTitlebarReorderTarvelMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "beac82c2d36f25b220a27d61658acb0e",
    "id": null,
    "metadata": {},
    "name": "layoutTitlebarReorderTarvelMutation",
    "operationKind": "mutation",
    "text": "mutation layoutTitlebarReorderTarvelMutation(\n  $tarvelId: ID!\n  $afterTarvelId: ID\n  $beforeTarvelId: ID\n) {\n  reorderTarvel(tarvelId: $tarvelId, afterTarvelId: $afterTarvelId, beforeTarvelId: $beforeTarvelId)\n}\n"
  }
};
})();

(node as any).hash = "b7c6798747417d0378083b40f78dffce";

export default node;
