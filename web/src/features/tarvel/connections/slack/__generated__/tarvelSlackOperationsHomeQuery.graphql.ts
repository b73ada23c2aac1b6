/**
 * @generated SignedSource<<e3fe39204463ad9aeb069f610bd4e0e3>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlackOperationsHomeQuery$variables = {
  tarvelId: string;
};
export type tarvelSlackOperationsHomeQuery$data = {
  readonly tarvelSlackHome: {
    readonly connectionId: string | null | undefined;
    readonly needsReconnect: boolean;
    readonly rules: ReadonlyArray<{
      readonly aiWriteAccess: boolean;
      readonly channelId: string;
      readonly channelName: string;
      readonly createThreadCards: boolean;
      readonly id: string;
      readonly isPrivate: boolean;
      readonly lagSeconds: number | null | undefined;
      readonly needsInvite: boolean;
      readonly readAccess: boolean;
      readonly readGuidance: string | null | undefined;
      readonly writeGuidance: string | null | undefined;
    }>;
    readonly tarvelId: string;
    readonly teamName: string | null | undefined;
    readonly workspaceConnected: boolean;
  };
};
export type tarvelSlackOperationsHomeQuery = {
  response: tarvelSlackOperationsHomeQuery$data;
  variables: tarvelSlackOperationsHomeQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelSlackHome",
    "kind": "LinkedField",
    "name": "tarvelSlackHome",
    "plural": false,
    "selections": [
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
        "name": "workspaceConnected",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "needsReconnect",
        "storageKey": null
      },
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
        "name": "teamName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SlackChannelRule",
        "kind": "LinkedField",
        "name": "rules",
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
            "name": "channelId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "channelName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "isPrivate",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "readAccess",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "aiWriteAccess",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "readGuidance",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "writeGuidance",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "createThreadCards",
            "storageKey": null
          },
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
            "name": "lagSeconds",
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
    "name": "tarvelSlackOperationsHomeQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlackOperationsHomeQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "593c34addb29d7cae2d4f0ccde65d8e6",
    "id": null,
    "metadata": {},
    "name": "tarvelSlackOperationsHomeQuery",
    "operationKind": "query",
    "text": "query tarvelSlackOperationsHomeQuery(\n  $tarvelId: ID!\n) {\n  tarvelSlackHome(tarvelId: $tarvelId) {\n    tarvelId\n    workspaceConnected\n    needsReconnect\n    connectionId\n    teamName\n    rules {\n      id\n      channelId\n      channelName\n      isPrivate\n      readAccess\n      aiWriteAccess\n      readGuidance\n      writeGuidance\n      createThreadCards\n      needsInvite\n      lagSeconds\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "afb51e0058c9d964aa973745a4e66c7a";

export default node;
