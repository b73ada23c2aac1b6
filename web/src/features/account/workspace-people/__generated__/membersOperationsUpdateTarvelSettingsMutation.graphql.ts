/**
 * @generated SignedSource<<eb84a60d35bbbe5e072187965b175421>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateAccountTarvelSettingsInput = {
  defaultTarvelIds: ReadonlyArray<string>;
};
export type membersOperationsUpdateTarvelSettingsMutation$variables = {
  input: UpdateAccountTarvelSettingsInput;
};
export type membersOperationsUpdateTarvelSettingsMutation$data = {
  readonly updateAccountTarvelSettings: {
    readonly accountId: string;
    readonly defaultTarvelIds: ReadonlyArray<string>;
  } | null | undefined;
};
export type membersOperationsUpdateTarvelSettingsMutation = {
  response: membersOperationsUpdateTarvelSettingsMutation$data;
  variables: membersOperationsUpdateTarvelSettingsMutation$variables;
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
    "concreteType": "WorkspaceMembership",
    "kind": "LinkedField",
    "name": "updateAccountTarvelSettings",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "accountId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "defaultTarvelIds",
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
    "name": "membersOperationsUpdateTarvelSettingsMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsUpdateTarvelSettingsMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "42a319646673021126f5d2815f327067",
    "id": null,
    "metadata": {},
    "name": "membersOperationsUpdateTarvelSettingsMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsUpdateTarvelSettingsMutation(\n  $input: UpdateAccountTarvelSettingsInput!\n) {\n  updateAccountTarvelSettings(input: $input) {\n    accountId\n    defaultTarvelIds\n  }\n}\n"
  }
};
})();

(node as any).hash = "28946128df502f5ba50ff9b96d7f5d1b";

export default node;
