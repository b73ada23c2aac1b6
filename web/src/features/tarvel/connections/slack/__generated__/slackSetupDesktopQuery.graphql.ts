/**
 * @generated SignedSource<<6724120cd3366499910414a494047bdd>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type slackSetupDesktopQuery$variables = {
  connectionId: string;
};
export type slackSetupDesktopQuery$data = {
  readonly slackWorkspaceSetup: {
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
  } | null | undefined;
};
export type slackSetupDesktopQuery = {
  response: slackSetupDesktopQuery$data;
  variables: slackSetupDesktopQuery$variables;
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
    "name": "slackWorkspaceSetup",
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
    "name": "slackSetupDesktopQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "slackSetupDesktopQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "3a143a7b9e2dea7054d4af4e3c3c9f59",
    "id": null,
    "metadata": {},
    "name": "slackSetupDesktopQuery",
    "operationKind": "query",
    "text": "query slackSetupDesktopQuery(\n  $connectionId: ID!\n) {\n  slackWorkspaceSetup(connectionId: $connectionId) {\n    id\n    teamName\n    historyWindow\n    missingScopes\n    backfill {\n      status\n      importedMessageCount\n      channelCount\n      completedChannelCount\n      errorMessage\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "64a3743055c3d40f4986a06c58fc8c62";

export default node;
