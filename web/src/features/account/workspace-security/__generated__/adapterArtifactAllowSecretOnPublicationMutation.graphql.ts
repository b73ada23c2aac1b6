/**
 * @generated SignedSource<<21388e1cbe7516245d99e563f1c89a0b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type adapterArtifactAllowSecretOnPublicationMutation$variables = {
  adapterId: string;
  publicationId: string;
  slotName: string;
};
export type adapterArtifactAllowSecretOnPublicationMutation$data = {
  readonly allowAdapterSecretOnPublication: {
    readonly adapterId: string;
    readonly allowOnPublication: {
      readonly publicationId: string;
      readonly publicationNumber: number;
    } | null | undefined;
    readonly healthStatus: string;
    readonly slotName: string;
  };
};
export type adapterArtifactAllowSecretOnPublicationMutation = {
  response: adapterArtifactAllowSecretOnPublicationMutation$data;
  variables: adapterArtifactAllowSecretOnPublicationMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "adapterId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "publicationId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "slotName"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "adapterId",
        "variableName": "adapterId"
      },
      {
        "kind": "Variable",
        "name": "publicationId",
        "variableName": "publicationId"
      },
      {
        "kind": "Variable",
        "name": "slotName",
        "variableName": "slotName"
      }
    ],
    "concreteType": "SecretSlot",
    "kind": "LinkedField",
    "name": "allowAdapterSecretOnPublication",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "adapterId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "slotName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "healthStatus",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SecretPublicationAllowance",
        "kind": "LinkedField",
        "name": "allowOnPublication",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "publicationId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "publicationNumber",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "adapterArtifactAllowSecretOnPublicationMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "adapterArtifactAllowSecretOnPublicationMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "5a2044f5103faa79cbc4866d1e60141a",
    "id": null,
    "metadata": {},
    "name": "adapterArtifactAllowSecretOnPublicationMutation",
    "operationKind": "mutation",
    "text": "mutation adapterArtifactAllowSecretOnPublicationMutation(\n  $adapterId: ID!\n  $slotName: String!\n  $publicationId: ID!\n) {\n  allowAdapterSecretOnPublication(adapterId: $adapterId, slotName: $slotName, publicationId: $publicationId) {\n    adapterId\n    slotName\n    healthStatus\n    allowOnPublication {\n      publicationId\n      publicationNumber\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "4e707917757a45079e02f54c1d0f3977";

export default node;
