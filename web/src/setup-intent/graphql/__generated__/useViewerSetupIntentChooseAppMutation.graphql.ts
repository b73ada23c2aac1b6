/**
 * @generated SignedSource<<fa54e2d38362fe3052c428b86dbb48f5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerSetupIntentChooseAppMutation$variables = {
  os?: string | null | undefined;
  tarvelId: string;
  tool: string;
};
export type useViewerSetupIntentChooseAppMutation$data = {
  readonly chooseViewerSetupIntentApp: {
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
export type useViewerSetupIntentChooseAppMutation = {
  response: useViewerSetupIntentChooseAppMutation$data;
  variables: useViewerSetupIntentChooseAppMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "os"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tool"
},
v3 = [
  {
    "kind": "ClientExtension",
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "os",
            "variableName": "os"
          },
          {
            "kind": "Variable",
            "name": "tarvelId",
            "variableName": "tarvelId"
          },
          {
            "kind": "Variable",
            "name": "tool",
            "variableName": "tool"
          }
        ],
        "concreteType": "ViewerSetupIntent",
        "kind": "LinkedField",
        "name": "chooseViewerSetupIntentApp",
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
    ]
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useViewerSetupIntentChooseAppMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useViewerSetupIntentChooseAppMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "9e604a3ee1849fca8123356e31078dc6",
    "id": null,
    "metadata": {},
    "name": "useViewerSetupIntentChooseAppMutation",
    "operationKind": "mutation",
    "text": null
  }
};
})();

(node as any).hash = "92f88f4d51718d93ee9d36e184e2961c";

export default node;
