/**
 * @generated SignedSource<<4ac682dbaa293228dff332942b0f9a30>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceConnectionSettingsReassignAdapterOwnerMutation$variables = {
  adapterId: string;
  ownerUserId: string;
};
export type workspaceConnectionSettingsReassignAdapterOwnerMutation$data = {
  readonly reassignDataAdapterOwner: {
    readonly disabledAt: string | null | undefined;
    readonly disabledReason: string | null | undefined;
    readonly id: string;
    readonly ownerName: string | null | undefined;
    readonly ownerUserId: string | null | undefined;
    readonly publishedAt: string | null | undefined;
    readonly publishedNumber: number | null | undefined;
    readonly secretCount: number;
    readonly secretsNeedingValue: number;
    readonly tarvelArchived: boolean;
    readonly tarvelId: string;
    readonly tarvelName: string;
    readonly title: string;
  } | null | undefined;
};
export type workspaceConnectionSettingsReassignAdapterOwnerMutation = {
  response: workspaceConnectionSettingsReassignAdapterOwnerMutation$data;
  variables: workspaceConnectionSettingsReassignAdapterOwnerMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "adapterId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "ownerUserId"
  }
],
v1 = [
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
        "name": "ownerUserId",
        "variableName": "ownerUserId"
      }
    ],
    "concreteType": "WorkspaceDataAdapter",
    "kind": "LinkedField",
    "name": "reassignDataAdapterOwner",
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
        "name": "title",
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
        "name": "tarvelName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelArchived",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "ownerUserId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "ownerName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "publishedNumber",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "publishedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "secretCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "secretsNeedingValue",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "disabledAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "disabledReason",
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
    "name": "workspaceConnectionSettingsReassignAdapterOwnerMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workspaceConnectionSettingsReassignAdapterOwnerMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "fe36fb5562563a3ee3c2c12a18caac1a",
    "id": null,
    "metadata": {},
    "name": "workspaceConnectionSettingsReassignAdapterOwnerMutation",
    "operationKind": "mutation",
    "text": "mutation workspaceConnectionSettingsReassignAdapterOwnerMutation(\n  $adapterId: ID!\n  $ownerUserId: ID!\n) {\n  reassignDataAdapterOwner(adapterId: $adapterId, ownerUserId: $ownerUserId) {\n    id\n    title\n    tarvelId\n    tarvelName\n    tarvelArchived\n    ownerUserId\n    ownerName\n    publishedNumber\n    publishedAt\n    secretCount\n    secretsNeedingValue\n    disabledAt\n    disabledReason\n  }\n}\n"
  }
};
})();

(node as any).hash = "50635de100e88828262a5c828df4d543";

export default node;
