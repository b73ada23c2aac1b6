/**
 * @generated SignedSource<<89e08d77c28a207989600021730281c7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type slackSetupBackfillUpdatedDesktopSubscription$variables = {
  connectionId: string;
};
export type slackSetupBackfillUpdatedDesktopSubscription$data = {
  readonly slackWorkspaceBackfillUpdated: {
    readonly backfill: {
      readonly channelCount: number;
      readonly completedChannelCount: number;
      readonly errorMessage: string | null | undefined;
      readonly importedMessageCount: number;
      readonly status: string;
    } | null | undefined;
    readonly historyWindow: string | null | undefined;
    readonly id: string;
    readonly missingScopes: ReadonlyArray<string>;
    readonly teamName: string;
  };
};
export type slackSetupBackfillUpdatedDesktopSubscription = {
  response: slackSetupBackfillUpdatedDesktopSubscription$data;
  variables: slackSetupBackfillUpdatedDesktopSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "connectionId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "connectionId",
        "variableName": "connectionId"
      }
    ],
    "concreteType": "SlackWorkspaceSetup",
    "kind": "LinkedField",
    "name": "slackWorkspaceBackfillUpdated",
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
        "name": "teamName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "historyWindow",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "missingScopes",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SlackBackfillProgress",
        "kind": "LinkedField",
        "name": "backfill",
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
            "name": "importedMessageCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "channelCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "completedChannelCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "errorMessage",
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
    "name": "slackSetupBackfillUpdatedDesktopSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "slackSetupBackfillUpdatedDesktopSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "f147cf4502d4ea544d500735a6125cc3",
    "id": null,
    "metadata": {},
    "name": "slackSetupBackfillUpdatedDesktopSubscription",
    "operationKind": "subscription",
    "text": "subscription slackSetupBackfillUpdatedDesktopSubscription(\n  $connectionId: ID!\n) {\n  slackWorkspaceBackfillUpdated(connectionId: $connectionId) {\n    id\n    teamName\n    historyWindow\n    missingScopes\n    backfill {\n      status\n      importedMessageCount\n      channelCount\n      completedChannelCount\n      errorMessage\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "6910292cb5cd2c0113a404acee9aecd2";

export default node;
