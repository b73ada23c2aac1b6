/**
 * @generated SignedSource<<ca178ab5f6a7b05a1c683b9edebb73f4>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelAdapterSecretsOperationsQuery$variables = {
  tarvelId: string;
};
export type tarvelAdapterSecretsOperationsQuery$data = {
  readonly tarvelAdapterSecrets: ReadonlyArray<{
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
  }>;
};
export type tarvelAdapterSecretsOperationsQuery = {
  response: tarvelAdapterSecretsOperationsQuery$data;
  variables: tarvelAdapterSecretsOperationsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "AdapterSecretSlot",
    "kind": "LinkedField",
    "name": "tarvelAdapterSecrets",
    "plural": true,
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelAdapterSecretsOperationsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelAdapterSecretsOperationsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "a971606a388ea2faa29dc3abf68dda9d",
    "id": null,
    "metadata": {},
    "name": "tarvelAdapterSecretsOperationsQuery",
    "operationKind": "query",
    "text": "query tarvelAdapterSecretsOperationsQuery(\n  $tarvelId: ID!\n) {\n  tarvelAdapterSecrets(tarvelId: $tarvelId) {\n    id\n    adapterId\n    adapterTitle\n    slotName\n    kind\n    state\n    lastError\n    setByName\n    setAt\n    destinations\n    approvedVersion\n    pendingVersion\n    signInCommand\n  }\n}\n"
  }
};
})();

(node as any).hash = "de33e584fd1c85519c966d46859ebe66";

export default node;
