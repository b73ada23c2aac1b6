/**
 * @generated SignedSource<<351c19efb591e73580c670520e76619e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWorkDeleteGroupMutation$variables = {
  deleteContents: boolean;
  id: string;
  moveToWorkGroupId?: string | null | undefined;
};
export type tarvelWorkDeleteGroupMutation$data = {
  readonly deleteTarvelWorkGroup: {
    readonly deletedCount: number;
    readonly keptInInboxCount: number;
    readonly movedCount: number;
  };
};
export type tarvelWorkDeleteGroupMutation = {
  response: tarvelWorkDeleteGroupMutation$data;
  variables: tarvelWorkDeleteGroupMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "deleteContents"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "moveToWorkGroupId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "deleteContents",
        "variableName": "deleteContents"
      },
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "moveToWorkGroupId",
        "variableName": "moveToWorkGroupId"
      }
    ],
    "concreteType": "TarvelWorkDeleteGroupAnswer",
    "kind": "LinkedField",
    "name": "deleteTarvelWorkGroup",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "movedCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "deletedCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "keptInInboxCount",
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
    "name": "tarvelWorkDeleteGroupMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelWorkDeleteGroupMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "13a4be234584387b1c3ec4ee23c37e0c",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkDeleteGroupMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWorkDeleteGroupMutation(\n  $id: ID!\n  $moveToWorkGroupId: ID\n  $deleteContents: Boolean!\n) {\n  deleteTarvelWorkGroup(id: $id, moveToWorkGroupId: $moveToWorkGroupId, deleteContents: $deleteContents) {\n    movedCount\n    deletedCount\n    keptInInboxCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "1462857ea6b31806090bb632eb128c5b";

export default node;
