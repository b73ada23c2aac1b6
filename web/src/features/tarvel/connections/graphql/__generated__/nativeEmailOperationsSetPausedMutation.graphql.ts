/**
 * @generated SignedSource<<3a3e6825d875410354da04ca6fd7fb3c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type nativeEmailOperationsSetPausedMutation$variables = {
  id: string;
  paused: boolean;
};
export type nativeEmailOperationsSetPausedMutation$data = {
  readonly setTarvelEmailAddressPaused: {
    readonly address: string;
    readonly createdAt: string;
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly localPart: string;
    readonly status: string;
    readonly tarvelId: string;
  };
};
export type nativeEmailOperationsSetPausedMutation = {
  response: nativeEmailOperationsSetPausedMutation$data;
  variables: nativeEmailOperationsSetPausedMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "paused"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "paused",
        "variableName": "paused"
      }
    ],
    "concreteType": "TarvelEmailAddress",
    "kind": "LinkedField",
    "name": "setTarvelEmailAddressPaused",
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
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "localPart",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "address",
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
        "kind": "ScalarField",
        "name": "status",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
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
    "name": "nativeEmailOperationsSetPausedMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "nativeEmailOperationsSetPausedMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "8b3ece9f71dde881433388454abc7611",
    "id": null,
    "metadata": {},
    "name": "nativeEmailOperationsSetPausedMutation",
    "operationKind": "mutation",
    "text": "mutation nativeEmailOperationsSetPausedMutation(\n  $id: ID!\n  $paused: Boolean!\n) {\n  setTarvelEmailAddressPaused(id: $id, paused: $paused) {\n    id\n    tarvelId\n    localPart\n    address\n    displayName\n    status\n    createdAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "a808197ead38a2f3d90b67fe1d308219";

export default node;
