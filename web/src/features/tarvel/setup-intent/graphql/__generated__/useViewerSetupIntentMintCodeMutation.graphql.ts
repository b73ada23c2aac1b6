/**
 * @generated SignedSource<<23e1285c4dc1e82c8ce1a62ef3ba01cc>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerSetupIntentMintCodeMutation$variables = {
  intentId: string;
};
export type useViewerSetupIntentMintCodeMutation$data = {
  readonly mintViewerSetupIntentCode: {
    readonly code: string;
    readonly expiresAt: string;
    readonly intent: {
      readonly aiWorking: boolean;
      readonly codeExpiresAt: string | null | undefined;
      readonly completedAt: string | null | undefined;
      readonly connectedAt: string | null | undefined;
      readonly connectedHost: string | null | undefined;
      readonly connectedTool: string | null | undefined;
      readonly firstJob: string | null | undefined;
      readonly id: string;
      readonly intentSaved: boolean;
      readonly knownProjects: ReadonlyArray<{
        readonly detail: string | null | undefined;
        readonly from: string | null | undefined;
        readonly title: string;
        readonly work: string | null | undefined;
      }>;
      readonly linkedWorkstreamId: string | null | undefined;
      readonly os: string | null | undefined;
      readonly questionOptions: ReadonlyArray<string>;
      readonly questionText: string | null | undefined;
      readonly reportSummaries: ReadonlyArray<string>;
      readonly role: string | null | undefined;
      readonly stage: string | null | undefined;
      readonly startedAt: string;
      readonly status: string;
      readonly tarvelId: string;
      readonly tool: string | null | undefined;
    };
  };
};
export type useViewerSetupIntentMintCodeMutation = {
  response: useViewerSetupIntentMintCodeMutation$data;
  variables: useViewerSetupIntentMintCodeMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "intentId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "intentId",
        "variableName": "intentId"
      }
    ],
    "concreteType": "SetupIntentCode",
    "kind": "LinkedField",
    "name": "mintViewerSetupIntentCode",
    "plural": false,
    "selections": [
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
        "name": "expiresAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ViewerSetupIntent",
        "kind": "LinkedField",
        "name": "intent",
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
            "name": "tarvelId",
            "storageKey": null
          },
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
            "name": "stage",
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
            "name": "os",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "codeExpiresAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "connectedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "connectedTool",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "connectedHost",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "aiWorking",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "intentSaved",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "firstJob",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "role",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "SetupIntentKnownProject",
            "kind": "LinkedField",
            "name": "knownProjects",
            "plural": true,
            "selections": [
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
                "name": "from",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "work",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "questionOptions",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "linkedWorkstreamId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "questionText",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "reportSummaries",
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
    "name": "useViewerSetupIntentMintCodeMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useViewerSetupIntentMintCodeMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ef320755cbe380ed47a210f4f2c9802a",
    "id": null,
    "metadata": {},
    "name": "useViewerSetupIntentMintCodeMutation",
    "operationKind": "mutation",
    "text": "mutation useViewerSetupIntentMintCodeMutation(\n  $intentId: ID!\n) {\n  mintViewerSetupIntentCode(intentId: $intentId) {\n    code\n    expiresAt\n    intent {\n      id\n      tarvelId\n      status\n      stage\n      tool\n      os\n      codeExpiresAt\n      connectedAt\n      connectedTool\n      connectedHost\n      aiWorking\n      intentSaved\n      firstJob\n      role\n      knownProjects {\n        title\n        detail\n        from\n        work\n      }\n      questionOptions\n      linkedWorkstreamId\n      questionText\n      reportSummaries\n      startedAt\n      completedAt\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "3c7fd336ace16990d1086a1a2826964c";

export default node;
