/**
 * @generated SignedSource<<1bde563c5d029ef4a9890be40c2c80ad>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWorkRenameGroupMutation$variables = {
  id: string;
  name: string;
};
export type tarvelWorkRenameGroupMutation$data = {
  readonly renameTarvelWorkGroup: {
    readonly id: string;
    readonly name: string;
  };
};
export type tarvelWorkRenameGroupMutation = {
  response: tarvelWorkRenameGroupMutation$data;
  variables: tarvelWorkRenameGroupMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "name"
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
      },
      {
        "kind": "Variable",
        "name": "name",
        "variableName": "name"
      }
    ],
    "concreteType": "TarvelWorkGroup",
    "kind": "LinkedField",
    "name": "renameTarvelWorkGroup",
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
    "name": "tarvelWorkRenameGroupMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWorkRenameGroupMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b65bf8978565acf8fc7810c089a4cae1",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkRenameGroupMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWorkRenameGroupMutation(\n  $id: ID!\n  $name: String!\n) {\n  renameTarvelWorkGroup(id: $id, name: $name) {\n    id\n    name\n  }\n}\n"
  }
};
})();

(node as any).hash = "669ddeaf6f067e36c0634e9d8d8ca883";

export default node;
