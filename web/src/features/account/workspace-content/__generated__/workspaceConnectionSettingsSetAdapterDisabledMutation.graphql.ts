/**
 * @generated SignedSource<<af190abc75a3167860e3c000cf03a95d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceConnectionSettingsSetAdapterDisabledMutation$variables = {
  adapterId: string;
  disabled: boolean;
};
export type workspaceConnectionSettingsSetAdapterDisabledMutation$data = {
  readonly setDataAdapterDisabled: {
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
export type workspaceConnectionSettingsSetAdapterDisabledMutation = {
  response: workspaceConnectionSettingsSetAdapterDisabledMutation$data;
  variables: workspaceConnectionSettingsSetAdapterDisabledMutation$variables;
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
    "name": "disabled"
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
        "name": "disabled",
        "variableName": "disabled"
      }
    ],
    "concreteType": "WorkspaceDataAdapter",
    "kind": "LinkedField",
    "name": "setDataAdapterDisabled",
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
    "name": "workspaceConnectionSettingsSetAdapterDisabledMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workspaceConnectionSettingsSetAdapterDisabledMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "45db10006d701a6e8edb706ca0d96b58",
    "id": null,
    "metadata": {},
    "name": "workspaceConnectionSettingsSetAdapterDisabledMutation",
    "operationKind": "mutation",
    "text": "mutation workspaceConnectionSettingsSetAdapterDisabledMutation(\n  $adapterId: ID!\n  $disabled: Boolean!\n) {\n  setDataAdapterDisabled(adapterId: $adapterId, disabled: $disabled) {\n    id\n    title\n    tarvelId\n    tarvelName\n    tarvelArchived\n    ownerUserId\n    ownerName\n    publishedNumber\n    publishedAt\n    secretCount\n    secretsNeedingValue\n    disabledAt\n    disabledReason\n  }\n}\n"
  }
};
})();

(node as any).hash = "d3b8e5cfed3f5d1f819a30eddbd31860";

export default node;
