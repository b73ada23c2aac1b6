/**
 * @generated SignedSource<<bc27da869e73731475d4d24245a416ba>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type slackSetupUpdateSettingsDesktopMutation$variables = {
  connectionId: string;
  historyWindow: string;
};
export type slackSetupUpdateSettingsDesktopMutation$data = {
  readonly updateSlackWorkspaceSetupSettings: {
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
export type slackSetupUpdateSettingsDesktopMutation = {
  response: slackSetupUpdateSettingsDesktopMutation$data;
  variables: slackSetupUpdateSettingsDesktopMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "connectionId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "historyWindow"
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
      },
      {
        "kind": "Variable",
        "name": "historyWindow",
        "variableName": "historyWindow"
      }
    ],
    "concreteType": "SlackWorkspaceSetup",
    "kind": "LinkedField",
    "name": "updateSlackWorkspaceSetupSettings",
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
    "name": "slackSetupUpdateSettingsDesktopMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "slackSetupUpdateSettingsDesktopMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "3cff31cbb7ff013ff4ce2e0c1ab5eeed",
    "id": null,
    "metadata": {},
    "name": "slackSetupUpdateSettingsDesktopMutation",
    "operationKind": "mutation",
    "text": "mutation slackSetupUpdateSettingsDesktopMutation(\n  $connectionId: ID!\n  $historyWindow: String!\n) {\n  updateSlackWorkspaceSetupSettings(connectionId: $connectionId, historyWindow: $historyWindow) {\n    id\n    teamName\n    historyWindow\n    missingScopes\n    backfill {\n      status\n      importedMessageCount\n      channelCount\n      completedChannelCount\n      errorMessage\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "63167da6d89201efd548fa5cb4535708";

export default node;
