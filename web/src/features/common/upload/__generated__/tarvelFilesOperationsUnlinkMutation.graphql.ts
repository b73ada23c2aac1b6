/**
 * @generated SignedSource<<9e49bf9f2ef0fc2524180d87ab4b8964>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelFilesOperationsUnlinkMutation$variables = {
  fileId: string;
  tarvelId: string;
};
export type tarvelFilesOperationsUnlinkMutation$data = {
  readonly unlinkTarvelFile: {
    readonly fileId: string;
    readonly tarvelId: string | null | undefined;
  };
};
export type tarvelFilesOperationsUnlinkMutation = {
  response: tarvelFilesOperationsUnlinkMutation$data;
  variables: tarvelFilesOperationsUnlinkMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "fileId"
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
        "name": "fileId",
        "variableName": "fileId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelFileRemoval",
    "kind": "LinkedField",
    "name": "unlinkTarvelFile",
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
        "name": "tarvelId",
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
    "name": "tarvelFilesOperationsUnlinkMutation",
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
    "name": "tarvelFilesOperationsUnlinkMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "af911484c5bc81e73c13aae598651fd5",
    "id": null,
    "metadata": {},
    "name": "tarvelFilesOperationsUnlinkMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelFilesOperationsUnlinkMutation(\n  $tarvelId: ID!\n  $fileId: ID!\n) {\n  unlinkTarvelFile(tarvelId: $tarvelId, fileId: $fileId) {\n    fileId\n    tarvelId\n  }\n}\n"
  }
};
})();

(node as any).hash = "09c6a7d3a56bd3e4dc93aba13c88eb17";

export default node;
