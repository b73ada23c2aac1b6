/**
 * @generated SignedSource<<868f4ee8b205677488404477ea8f4097>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelFilesOperationsRenameMutation$variables = {
  displayName: string;
  fileId: string;
  tarvelId: string;
};
export type tarvelFilesOperationsRenameMutation$data = {
  readonly renameTarvelFile: {
    readonly displayName: string | null | undefined;
    readonly fileId: string;
  };
};
export type tarvelFilesOperationsRenameMutation = {
  response: tarvelFilesOperationsRenameMutation$data;
  variables: tarvelFilesOperationsRenameMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "displayName"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "fileId"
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
        "name": "displayName",
        "variableName": "displayName"
      },
      {
        "kind": "Variable",
        "name": "fileId",
        "variableName": "fileId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelFileLink",
    "kind": "LinkedField",
    "name": "renameTarvelFile",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "fileId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "displayName",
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
    "name": "tarvelFilesOperationsRenameMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelFilesOperationsRenameMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "550ee38d8ff958ab45152c5392d1bc7a",
    "id": null,
    "metadata": {},
    "name": "tarvelFilesOperationsRenameMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelFilesOperationsRenameMutation(\n  $tarvelId: ID!\n  $fileId: ID!\n  $displayName: String!\n) {\n  renameTarvelFile(tarvelId: $tarvelId, fileId: $fileId, displayName: $displayName) {\n    fileId\n    displayName\n  }\n}\n"
  }
};
})();

(node as any).hash = "6a801801fef0832ab441a58231d2a45e";

export default node;
