/**
 * @generated SignedSource<<b10f365386eef9a82aec3f41a3f027b8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalExternalConnectionsDesktopSetRetentionMutation$variables = {
  accountId: string;
  days?: number | null | undefined;
};
export type accountPortalExternalConnectionsDesktopSetRetentionMutation$data = {
  readonly setAuditLogRetention: {
    readonly accountId: string;
    readonly auditLogRetentionDays: number | null | undefined;
    readonly tarvelsConnectEnabled: boolean;
  };
};
export type accountPortalExternalConnectionsDesktopSetRetentionMutation = {
  response: accountPortalExternalConnectionsDesktopSetRetentionMutation$data;
  variables: accountPortalExternalConnectionsDesktopSetRetentionMutation$variables;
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
    "name": "days"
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
        "name": "days",
        "variableName": "days"
      }
    ],
    "concreteType": "AccountExternalConnectionSettings",
    "kind": "LinkedField",
    "name": "setAuditLogRetention",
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
    "name": "accountPortalExternalConnectionsDesktopSetRetentionMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountPortalExternalConnectionsDesktopSetRetentionMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "bc59152d5e98f236117dab0bed033974",
    "id": null,
    "metadata": {},
    "name": "accountPortalExternalConnectionsDesktopSetRetentionMutation",
    "operationKind": "mutation",
    "text": "mutation accountPortalExternalConnectionsDesktopSetRetentionMutation(\n  $accountId: ID!\n  $days: Int\n) {\n  setAuditLogRetention(accountId: $accountId, days: $days) {\n    accountId\n    tarvelsConnectEnabled\n    auditLogRetentionDays\n  }\n}\n"
  }
};
})();

(node as any).hash = "2acbb9ed80c0f82428c1e9153ace814d";

export default node;
