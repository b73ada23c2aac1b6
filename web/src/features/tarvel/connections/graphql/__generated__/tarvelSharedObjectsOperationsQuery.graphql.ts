/**
 * @generated SignedSource<<4ce82dbce3b668b7e2e7fd38820e4c1b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSharedObjectsOperationsQuery$variables = {
  tarvelId: string;
};
export type tarvelSharedObjectsOperationsQuery$data = {
  readonly tarvelSharedObjects: ReadonlyArray<{
    readonly capabilities: ReadonlyArray<string>;
    readonly credential: {
      readonly connectionId: string | null | undefined;
      readonly lastPreflightAt: string | null | undefined;
      readonly mode: string | null | undefined;
      readonly ownerUserId: string | null | undefined;
      readonly state: string | null | undefined;
    } | null | undefined;
    readonly displayName: string;
    readonly id: string;
    readonly identityClass: string | null | undefined;
    readonly importProgress: {
      readonly completedAt: string | null | undefined;
      readonly errorCode: string | null | undefined;
      readonly latestSyncedAt: string | null | undefined;
      readonly messageCount: number | null | undefined;
      readonly oldestSyncedAt: string | null | undefined;
      readonly startedAt: string | null | undefined;
      readonly status: string | null | undefined;
    } | null | undefined;
    readonly materialization: {
      readonly health: string | null | undefined;
      readonly lastSyncedAt: string | null | undefined;
    } | null | undefined;
    readonly readsEnabled: boolean;
    readonly resourceKind: string;
    readonly scope: string | null | undefined;
    readonly slackHealth: {
      readonly errorMessage: string | null | undefined;
      readonly failedProjectionCount: number | null | undefined;
      readonly lastEventAt: string | null | undefined;
      readonly lastImportedAt: string | null | undefined;
      readonly needsInvite: boolean;
      readonly oldestSyncedAt: string | null | undefined;
      readonly pendingProjectionCount: number | null | undefined;
      readonly syncedMessageCount: number | null | undefined;
    } | null | undefined;
    readonly state: string;
    readonly suspensionReason: string | null | undefined;
  }>;
};
export type tarvelSharedObjectsOperationsQuery = {
  response: tarvelSharedObjectsOperationsQuery$data;
  variables: tarvelSharedObjectsOperationsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "state",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "oldestSyncedAt",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelSharedObject",
    "kind": "LinkedField",
    "name": "tarvelSharedObjects",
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
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "resourceKind",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "identityClass",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "scope",
        "storageKey": null
      },
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "suspensionReason",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "readsEnabled",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "capabilities",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelSharedObjectMaterialization",
        "kind": "LinkedField",
        "name": "materialization",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "health",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastSyncedAt",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelSharedObjectImportProgress",
        "kind": "LinkedField",
        "name": "importProgress",
        "plural": false,
        "selections": [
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
            "name": "messageCount",
            "storageKey": null
          },
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "latestSyncedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "startedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "completedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "errorCode",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelSharedObjectSlackHealth",
        "kind": "LinkedField",
        "name": "slackHealth",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "syncedMessageCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastEventAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastImportedAt",
            "storageKey": null
          },
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "needsInvite",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "errorMessage",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "failedProjectionCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "pendingProjectionCount",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelSharedObjectCredential",
        "kind": "LinkedField",
        "name": "credential",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "connectionId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "mode",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "ownerUserId",
            "storageKey": null
          },
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastPreflightAt",
            "storageKey": null
          }
        ],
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
    "name": "tarvelSharedObjectsOperationsQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSharedObjectsOperationsQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "1d79594d25e6a814f0b9e846ab9456eb",
    "id": null,
    "metadata": {},
    "name": "tarvelSharedObjectsOperationsQuery",
    "operationKind": "query",
    "text": "query tarvelSharedObjectsOperationsQuery(\n  $tarvelId: ID!\n) {\n  tarvelSharedObjects(tarvelId: $tarvelId) {\n    id\n    displayName\n    resourceKind\n    identityClass\n    scope\n    state\n    suspensionReason\n    readsEnabled\n    capabilities\n    materialization {\n      health\n      lastSyncedAt\n    }\n    importProgress {\n      status\n      messageCount\n      oldestSyncedAt\n      latestSyncedAt\n      startedAt\n      completedAt\n      errorCode\n    }\n    slackHealth {\n      syncedMessageCount\n      lastEventAt\n      lastImportedAt\n      oldestSyncedAt\n      needsInvite\n      errorMessage\n      failedProjectionCount\n      pendingProjectionCount\n    }\n    credential {\n      connectionId\n      mode\n      ownerUserId\n      state\n      lastPreflightAt\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "9a16cea1f08c24bcc5482f63501c84b4";

export default node;
