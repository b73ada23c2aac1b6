/**
 * @generated SignedSource<<423ea91ec17ed93fdf721784ba38a03b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalExternalConnectionsDesktopSetEnabledMutation$variables = {
  accountId: string;
  enabled: boolean;
};
export type accountPortalExternalConnectionsDesktopSetEnabledMutation$data = {
  readonly setTarvelsConnectEnabled: {
    readonly accountId: string;
    readonly auditLogRetentionDays: number | null | undefined;
    readonly tarvelsConnectEnabled: boolean;
  };
};
export type accountPortalExternalConnectionsDesktopSetEnabledMutation = {
  response: accountPortalExternalConnectionsDesktopSetEnabledMutation$data;
  variables: accountPortalExternalConnectionsDesktopSetEnabledMutation$variables;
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
    "concreteType": "AccountExternalConnectionSettings",
    "kind": "LinkedField",
    "name": "setTarvelsConnectEnabled",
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
        "name": "tarvelsConnectEnabled",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "auditLogRetentionDays",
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
    "name": "accountPortalExternalConnectionsDesktopSetEnabledMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountPortalExternalConnectionsDesktopSetEnabledMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "2975576c845f26ae918bd0574f45c5d8",
    "id": null,
    "metadata": {},
    "name": "accountPortalExternalConnectionsDesktopSetEnabledMutation",
    "operationKind": "mutation",
    "text": "mutation accountPortalExternalConnectionsDesktopSetEnabledMutation(\n  $accountId: ID!\n  $enabled: Boolean!\n) {\n  setTarvelsConnectEnabled(accountId: $accountId, enabled: $enabled) {\n    accountId\n    tarvelsConnectEnabled\n    auditLogRetentionDays\n  }\n}\n"
  }
};
})();

(node as any).hash = "b432ba5f550135d3f6a9ae39aadea32c";

export default node;
