/**
 * @generated SignedSource<<38a2047675c46269c8cca948c8bb4f53>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceConnectionSettingsSetTarvelEmailMutation$variables = {
  accountId: string;
  enabled: boolean;
};
export type workspaceConnectionSettingsSetTarvelEmailMutation$data = {
  readonly setWorkspaceTarvelEmail: {
    readonly accountId: string;
    readonly enabled: boolean;
  } | null | undefined;
};
export type workspaceConnectionSettingsSetTarvelEmailMutation = {
  response: workspaceConnectionSettingsSetTarvelEmailMutation$data;
  variables: workspaceConnectionSettingsSetTarvelEmailMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "enabled"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      },
      {
        "kind": "Variable",
        "name": "enabled",
        "variableName": "enabled"
      }
    ],
    "concreteType": "WorkspaceTarvelEmail",
    "kind": "LinkedField",
    "name": "setWorkspaceTarvelEmail",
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
        "name": "enabled",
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
    "name": "workspaceConnectionSettingsSetTarvelEmailMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workspaceConnectionSettingsSetTarvelEmailMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "36287656543a3272712c9543f147cdd2",
    "id": null,
    "metadata": {},
    "name": "workspaceConnectionSettingsSetTarvelEmailMutation",
    "operationKind": "mutation",
    "text": "mutation workspaceConnectionSettingsSetTarvelEmailMutation(\n  $accountId: ID!\n  $enabled: Boolean!\n) {\n  setWorkspaceTarvelEmail(accountId: $accountId, enabled: $enabled) {\n    accountId\n    enabled\n  }\n}\n"
  }
};
})();

(node as any).hash = "7512f4429f82bf0a0270edd691d39206";

export default node;
