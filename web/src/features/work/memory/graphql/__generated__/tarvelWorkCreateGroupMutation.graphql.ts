/**
 * @generated SignedSource<<40361e605e1155408d4156cac60e2ea5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWorkCreateGroupMutation$variables = {
  name: string;
  tarvelId: string;
};
export type tarvelWorkCreateGroupMutation$data = {
  readonly createTarvelWorkGroup: {
    readonly id: string;
    readonly name: string;
    readonly position: number;
    readonly todoListId: string | null | undefined;
  };
};
export type tarvelWorkCreateGroupMutation = {
  response: tarvelWorkCreateGroupMutation$data;
  variables: tarvelWorkCreateGroupMutation$variables;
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
    "concreteType": "TarvelWorkGroup",
    "kind": "LinkedField",
    "name": "createTarvelWorkGroup",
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "todoListId",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelWorkCreateGroupMutation",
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
    "name": "tarvelWorkCreateGroupMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "978b3e76c76f69b383ca7de59b9b4ab6",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkCreateGroupMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWorkCreateGroupMutation(\n  $tarvelId: ID!\n  $name: String!\n) {\n  createTarvelWorkGroup(tarvelId: $tarvelId, name: $name) {\n    id\n    name\n    todoListId\n    position\n  }\n}\n"
  }
};
})();

(node as any).hash = "fff38d0e574692cff9811fda4e18e514";

export default node;
