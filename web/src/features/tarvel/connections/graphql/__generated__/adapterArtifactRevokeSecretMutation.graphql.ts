/**
 * @generated SignedSource<<74be49b2c5d85d7ae961494203415510>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type adapterArtifactRevokeSecretMutation$variables = {
  adapterId: string;
  reason: string;
  slotName: string;
};
export type adapterArtifactRevokeSecretMutation$data = {
  readonly revokeAdapterSecret: {
    readonly adapterId: string;
    readonly adapterTitle: string;
    readonly approvedVersion: number | null | undefined;
    readonly destinations: ReadonlyArray<string>;
    readonly id: string;
    readonly kind: string;
    readonly lastError: string | null | undefined;
    readonly pendingVersion: number | null | undefined;
    readonly setAt: string | null | undefined;
    readonly setByName: string | null | undefined;
    readonly signInCommand: string | null | undefined;
    readonly slotName: string;
    readonly state: string;
  };
};
export type adapterArtifactRevokeSecretMutation = {
  response: adapterArtifactRevokeSecretMutation$data;
  variables: adapterArtifactRevokeSecretMutation$variables;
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
  "name": "reason"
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
        "name": "reason",
        "variableName": "reason"
      },
      {
        "kind": "Variable",
        "name": "slotName",
        "variableName": "slotName"
      }
    ],
    "concreteType": "AdapterSecretSlot",
    "kind": "LinkedField",
    "name": "revokeAdapterSecret",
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
        "name": "adapterId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "adapterTitle",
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
        "name": "kind",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "state",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastError",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "setByName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "setAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "destinations",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "approvedVersion",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "pendingVersion",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "signInCommand",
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
    "name": "adapterArtifactRevokeSecretMutation",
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
    "name": "adapterArtifactRevokeSecretMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "ce35c0949c08c6e0d822cc63500ed494",
    "id": null,
    "metadata": {},
    "name": "adapterArtifactRevokeSecretMutation",
    "operationKind": "mutation",
    "text": "mutation adapterArtifactRevokeSecretMutation(\n  $adapterId: ID!\n  $slotName: String!\n  $reason: String!\n) {\n  revokeAdapterSecret(adapterId: $adapterId, slotName: $slotName, reason: $reason) {\n    id\n    adapterId\n    adapterTitle\n    slotName\n    kind\n    state\n    lastError\n    setByName\n    setAt\n    destinations\n    approvedVersion\n    pendingVersion\n    signInCommand\n  }\n}\n"
  }
};
})();

(node as any).hash = "cee5dab8de23f5be1f4ec4ddc475e878";

export default node;
