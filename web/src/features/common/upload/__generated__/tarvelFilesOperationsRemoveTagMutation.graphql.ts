/**
 * @generated SignedSource<<18643bbefd97cf664071a3c2f79f0e95>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelFilesOperationsRemoveTagMutation$variables = {
  fileId: string;
  tag: string;
  tarvelId: string;
};
export type tarvelFilesOperationsRemoveTagMutation$data = {
  readonly removeTarvelFileTag: {
    readonly fileId: string;
    readonly tags: ReadonlyArray<string> | null | undefined;
  };
};
export type tarvelFilesOperationsRemoveTagMutation = {
  response: tarvelFilesOperationsRemoveTagMutation$data;
  variables: tarvelFilesOperationsRemoveTagMutation$variables;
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
    "name": "removeTarvelFileTag",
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
    "name": "tarvelFilesOperationsRemoveTagMutation",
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
    "name": "tarvelFilesOperationsRemoveTagMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "0b9589cfeddd05d4f903557ac50ab552",
    "id": null,
    "metadata": {},
    "name": "tarvelFilesOperationsRemoveTagMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelFilesOperationsRemoveTagMutation(\n  $tarvelId: ID!\n  $fileId: ID!\n  $tag: String!\n) {\n  removeTarvelFileTag(tarvelId: $tarvelId, fileId: $fileId, tag: $tag) {\n    fileId\n    tags\n  }\n}\n"
  }
};
})();

(node as any).hash = "b99cbd1b7ee9c4b7aca2af9fbfa1a08b";

export default node;
