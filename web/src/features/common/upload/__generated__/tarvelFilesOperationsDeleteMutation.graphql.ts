/**
 * @generated SignedSource<<a16878416297628b60b2f3f0a3b44cca>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelFilesOperationsDeleteMutation$variables = {
  fileId: string;
};
export type tarvelFilesOperationsDeleteMutation$data = {
  readonly deleteTarvelFile: {
    readonly fileId: string;
  };
};
export type tarvelFilesOperationsDeleteMutation = {
  response: tarvelFilesOperationsDeleteMutation$data;
  variables: tarvelFilesOperationsDeleteMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "fileId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "fileId",
        "variableName": "fileId"
      }
    ],
    "concreteType": "TarvelFileRemoval",
    "kind": "LinkedField",
    "name": "deleteTarvelFile",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "fileId",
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
    "name": "tarvelFilesOperationsDeleteMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelFilesOperationsDeleteMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c41e534c43b4187320481762a6f61d5e",
    "id": null,
    "metadata": {},
    "name": "tarvelFilesOperationsDeleteMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelFilesOperationsDeleteMutation(\n  $fileId: ID!\n) {\n  deleteTarvelFile(fileId: $fileId) {\n    fileId\n  }\n}\n"
  }
};
})();

(node as any).hash = "c7be28d76d7d44885b05d1d1e4731f0f";

export default node;
