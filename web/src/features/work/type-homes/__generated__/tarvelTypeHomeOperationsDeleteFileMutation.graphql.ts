/**
 * @generated SignedSource<<0bf6115bd5694bf784c986c8fcc31a63>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelTypeHomeOperationsDeleteFileMutation$variables = {
  fileId: string;
};
export type tarvelTypeHomeOperationsDeleteFileMutation$data = {
  readonly deleteTarvelFile: {
    readonly fileId: string;
  };
};
export type tarvelTypeHomeOperationsDeleteFileMutation = {
  response: tarvelTypeHomeOperationsDeleteFileMutation$data;
  variables: tarvelTypeHomeOperationsDeleteFileMutation$variables;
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
    "name": "tarvelTypeHomeOperationsDeleteFileMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsDeleteFileMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "fd5a3bcf0e8d0bc79c03fa46c0e437e7",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsDeleteFileMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTypeHomeOperationsDeleteFileMutation(\n  $fileId: ID!\n) {\n  deleteTarvelFile(fileId: $fileId) {\n    fileId\n  }\n}\n"
  }
};
})();

(node as any).hash = "053e28cbf38bf43fa4107624e6f0c4df";

export default node;
