/**
 * @generated SignedSource<<deb876e123c4391e9c2036f37c416cec>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type slackSetupStartBackfillDesktopMutation$variables = {
  connectionId: string;
};
export type slackSetupStartBackfillDesktopMutation$data = {
  readonly startSlackWorkspaceBackfill: {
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
export type slackSetupStartBackfillDesktopMutation = {
  response: slackSetupStartBackfillDesktopMutation$data;
  variables: slackSetupStartBackfillDesktopMutation$variables;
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
    "name": "startSlackWorkspaceBackfill",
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
    "name": "slackSetupStartBackfillDesktopMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "slackSetupStartBackfillDesktopMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ee4383ab4d9a83b9bf4224cf3bb166a5",
    "id": null,
    "metadata": {},
    "name": "slackSetupStartBackfillDesktopMutation",
    "operationKind": "mutation",
    "text": "mutation slackSetupStartBackfillDesktopMutation(\n  $connectionId: ID!\n) {\n  startSlackWorkspaceBackfill(connectionId: $connectionId) {\n    id\n    teamName\n    historyWindow\n    missingScopes\n    backfill {\n      status\n      importedMessageCount\n      channelCount\n      completedChannelCount\n      errorMessage\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "bbb90a16adb2db1e307a287b0a1eb916";

export default node;
