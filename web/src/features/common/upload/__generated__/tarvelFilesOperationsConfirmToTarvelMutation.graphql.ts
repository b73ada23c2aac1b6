/**
 * @generated SignedSource<<9377aa9eabdeff7170c90ba2e4b134ab>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type ConfirmFileUploadToTarvelInput = {
  displayName?: string | null | undefined;
  fileId: string;
  tarvelId: string;
};
export type tarvelFilesOperationsConfirmToTarvelMutation$variables = {
  input: ConfirmFileUploadToTarvelInput;
};
export type tarvelFilesOperationsConfirmToTarvelMutation$data = {
  readonly confirmFileUploadToTarvel: {
    readonly displayName: string | null | undefined;
    readonly file: {
      readonly contentType: string;
      readonly filename: string;
      readonly sizeBytes: number;
      readonly status: string;
    };
    readonly fileId: string;
    readonly tarvelId: string;
  };
};
export type tarvelFilesOperationsConfirmToTarvelMutation = {
  response: tarvelFilesOperationsConfirmToTarvelMutation$data;
  variables: tarvelFilesOperationsConfirmToTarvelMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "TarvelFileLink",
    "kind": "LinkedField",
    "name": "confirmFileUploadToTarvel",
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelStoredFile",
        "kind": "LinkedField",
        "name": "file",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "filename",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "contentType",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sizeBytes",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "status",
            "storageKey": null
          }
        ],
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
    "name": "tarvelFilesOperationsConfirmToTarvelMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelFilesOperationsConfirmToTarvelMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "fe652b73e7639cd4f810b88f349e39f2",
    "id": null,
    "metadata": {},
    "name": "tarvelFilesOperationsConfirmToTarvelMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelFilesOperationsConfirmToTarvelMutation(\n  $input: ConfirmFileUploadToTarvelInput!\n) {\n  confirmFileUploadToTarvel(input: $input) {\n    fileId\n    tarvelId\n    displayName\n    file {\n      filename\n      contentType\n      sizeBytes\n      status\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "0716a169b16b29de1c5901aed19633aa";

export default node;
