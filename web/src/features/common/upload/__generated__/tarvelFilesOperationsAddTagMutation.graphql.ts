/**
 * @generated SignedSource<<ee14afc72579a676be1d314d4ce0e250>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelFilesOperationsAddTagMutation$variables = {
  fileId: string;
  tag: string;
  tarvelId: string;
};
export type tarvelFilesOperationsAddTagMutation$data = {
  readonly addTarvelFileTag: {
    readonly fileId: string;
    readonly tags: ReadonlyArray<string> | null | undefined;
  };
};
export type tarvelFilesOperationsAddTagMutation = {
  response: tarvelFilesOperationsAddTagMutation$data;
  variables: tarvelFilesOperationsAddTagMutation$variables;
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
  "name": "tag"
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
        "name": "fileId",
        "variableName": "fileId"
      },
      {
        "kind": "Variable",
        "name": "tag",
        "variableName": "tag"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelFileLink",
    "kind": "LinkedField",
    "name": "addTarvelFileTag",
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
        "name": "tags",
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
    "name": "tarvelFilesOperationsAddTagMutation",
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
    "name": "tarvelFilesOperationsAddTagMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "55e4922362738f6d77de41acfcd414eb",
    "id": null,
    "metadata": {},
    "name": "tarvelFilesOperationsAddTagMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelFilesOperationsAddTagMutation(\n  $tarvelId: ID!\n  $fileId: ID!\n  $tag: String!\n) {\n  addTarvelFileTag(tarvelId: $tarvelId, fileId: $fileId, tag: $tag) {\n    fileId\n    tags\n  }\n}\n"
  }
};
})();

(node as any).hash = "8debd922a786612794981d3a2794e075";

export default node;
