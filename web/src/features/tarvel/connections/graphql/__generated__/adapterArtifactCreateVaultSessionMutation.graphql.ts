/**
 * @generated SignedSource<<db6dce9305f90110eab43d27ef8a6263>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type adapterArtifactCreateVaultSessionMutation$variables = {
  adapterId: string;
  expectedDraftRevision?: number | null | undefined;
  slotName: string;
};
export type adapterArtifactCreateVaultSessionMutation$data = {
  readonly createAdapterVaultSession: {
    readonly credential: string;
    readonly expiresAt: string;
    readonly url: string;
  };
};
export type adapterArtifactCreateVaultSessionMutation = {
  response: adapterArtifactCreateVaultSessionMutation$data;
  variables: adapterArtifactCreateVaultSessionMutation$variables;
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
  "name": "expectedDraftRevision"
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
        "name": "expectedDraftRevision",
        "variableName": "expectedDraftRevision"
      },
      {
        "kind": "Variable",
        "name": "slotName",
        "variableName": "slotName"
      }
    ],
    "concreteType": "AdapterVaultSession",
    "kind": "LinkedField",
    "name": "createAdapterVaultSession",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "url",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "credential",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "expiresAt",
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
    "name": "adapterArtifactCreateVaultSessionMutation",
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
    "name": "adapterArtifactCreateVaultSessionMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "fd8d9d4583016555d2a2edad5371d51f",
    "id": null,
    "metadata": {},
    "name": "adapterArtifactCreateVaultSessionMutation",
    "operationKind": "mutation",
    "text": "mutation adapterArtifactCreateVaultSessionMutation(\n  $adapterId: ID!\n  $slotName: String!\n  $expectedDraftRevision: Int\n) {\n  createAdapterVaultSession(adapterId: $adapterId, slotName: $slotName, expectedDraftRevision: $expectedDraftRevision) {\n    url\n    credential\n    expiresAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "990e08d2b72050e70aec3db55bac4bdd";

export default node;
