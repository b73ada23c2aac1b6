/**
 * @generated SignedSource<<0d0693c23c8880090c2b0a149e7aaed3>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerCliHealthQuery$variables = {
  tarvelId?: string | null | undefined;
};
export type useViewerCliHealthQuery$data = {
  readonly viewerCliHealth: {
    readonly askNewProjects: boolean;
    readonly directApps: ReadonlyArray<{
      readonly client: string;
      readonly connected: boolean;
      readonly id: string;
      readonly lastUsedAt: string | null | undefined;
      readonly personal: boolean;
      readonly tarvelId: string | null | undefined;
      readonly tarvelName: string | null | undefined;
    }>;
    readonly installations: ReadonlyArray<{
      readonly cliVersion: string | null | undefined;
      readonly delegationAdapters: ReadonlyArray<string>;
      readonly delegationService: {
        readonly installationKey: string;
        readonly live: boolean;
      } | null | undefined;
      readonly deviceKey: string | null | undefined;
      readonly displayName: string;
      readonly id: string;
      readonly lastSeenAt: string | null | undefined;
      readonly linkedFolders: ReadonlyArray<{
        readonly folderKey: string;
        readonly issues: ReadonlyArray<{
          readonly autoRepair: boolean;
          readonly code: string;
          readonly command: string | null | undefined;
          readonly detail: string | null | undefined;
          readonly id: string;
          readonly repairError: string | null | undefined;
          readonly title: string | null | undefined;
          readonly tool: string | null | undefined;
        }>;
        readonly lastSessionAt: string | null | undefined;
        readonly name: string;
        readonly statusIssue: string | null | undefined;
        readonly tarvelId: string | null | undefined;
        readonly tools: ReadonlyArray<string>;
      }>;
      readonly outdatedSkills: ReadonlyArray<string>;
      readonly platform: string | null | undefined;
      readonly problems: ReadonlyArray<{
        readonly autoRepair: boolean;
        readonly code: string;
        readonly command: string | null | undefined;
        readonly detail: string | null | undefined;
        readonly id: string;
        readonly repairError: string | null | undefined;
        readonly title: string | null | undefined;
        readonly tool: string | null | undefined;
      }>;
    }>;
    readonly projects: ReadonlyArray<{
      readonly answer: string | null | undefined;
      readonly computerName: string;
      readonly id: string;
      readonly name: string;
      readonly tarvelId: string | null | undefined;
    }>;
  };
};
export type useViewerCliHealthQuery = {
  response: useViewerCliHealthQuery$data;
  variables: useViewerCliHealthQuery$variables;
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
  "name": "id",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelId",
  "storageKey": null
},
v4 = [
  (v1/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "code",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "tool",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "title",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "detail",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "command",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "autoRepair",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "repairError",
    "storageKey": null
  }
],
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "ViewerCliHealth",
    "kind": "LinkedField",
    "name": "viewerCliHealth",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "askNewProjects",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "CliInstallation",
        "kind": "LinkedField",
        "name": "installations",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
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
            "name": "platform",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastSeenAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "cliVersion",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "deviceKey",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "AgentDelegationService",
            "kind": "LinkedField",
            "name": "delegationService",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "installationKey",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "live",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "delegationAdapters",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "CliFolder",
            "kind": "LinkedField",
            "name": "linkedFolders",
            "plural": true,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "folderKey",
                "storageKey": null
              },
              (v2/*:: as any*/),
              (v3/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "tools",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "statusIssue",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "lastSessionAt",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "CliProblem",
                "kind": "LinkedField",
                "name": "issues",
                "plural": true,
                "selections": (v4/*:: as any*/),
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "CliProblem",
            "kind": "LinkedField",
            "name": "problems",
            "plural": true,
            "selections": (v4/*:: as any*/),
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "outdatedSkills",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "CliDirectApp",
        "kind": "LinkedField",
        "name": "directApps",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "client",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "connected",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastUsedAt",
            "storageKey": null
          },
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "personal",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "CliProject",
        "kind": "LinkedField",
        "name": "projects",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "computerName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "answer",
            "storageKey": null
          },
          (v3/*:: as any*/)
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
    "name": "useViewerCliHealthQuery",
    "selections": (v5/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useViewerCliHealthQuery",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "67ac5ff678ae914153792b00d39d49c3",
    "id": null,
    "metadata": {},
    "name": "useViewerCliHealthQuery",
    "operationKind": "query",
    "text": "query useViewerCliHealthQuery(\n  $tarvelId: ID\n) {\n  viewerCliHealth(tarvelId: $tarvelId) {\n    askNewProjects\n    installations {\n      id\n      displayName\n      platform\n      lastSeenAt\n      cliVersion\n      deviceKey\n      delegationService {\n        installationKey\n        live\n      }\n      delegationAdapters\n      linkedFolders {\n        folderKey\n        name\n        tarvelId\n        tools\n        statusIssue\n        lastSessionAt\n        issues {\n          id\n          code\n          tool\n          title\n          detail\n          command\n          autoRepair\n          repairError\n        }\n      }\n      problems {\n        id\n        code\n        tool\n        title\n        detail\n        command\n        autoRepair\n        repairError\n      }\n      outdatedSkills\n    }\n    directApps {\n      id\n      client\n      connected\n      lastUsedAt\n      tarvelId\n      tarvelName\n      personal\n    }\n    projects {\n      id\n      name\n      computerName\n      answer\n      tarvelId\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "f9bd09e975ead6a9146f3d3dbd4aacfe";

export default node;
