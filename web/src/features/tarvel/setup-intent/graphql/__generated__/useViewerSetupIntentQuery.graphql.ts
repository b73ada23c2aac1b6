/**
 * @generated SignedSource<<4c0bcf02ef50ea8749e3e6635388dc07>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerSetupIntentQuery$variables = Record<PropertyKey, never>;
export type useViewerSetupIntentQuery$data = {
  readonly viewerSetupIntent: {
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
  } | null | undefined;
};
export type useViewerSetupIntentQuery = {
  response: useViewerSetupIntentQuery$data;
  variables: useViewerSetupIntentQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "ViewerSetupIntent",
    "kind": "LinkedField",
    "name": "viewerSetupIntent",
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
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "useViewerSetupIntentQuery",
    "selections": (v0/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "useViewerSetupIntentQuery",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "b99bddebca9f766ec6c91db876840f9e",
    "id": null,
    "metadata": {},
    "name": "useViewerSetupIntentQuery",
    "operationKind": "query",
    "text": "query useViewerSetupIntentQuery {\n  viewerSetupIntent {\n    id\n    tarvelId\n    status\n    stage\n    tool\n    os\n    codeExpiresAt\n    connectedAt\n    connectedTool\n    connectedHost\n    aiWorking\n    intentSaved\n    firstJob\n    role\n    knownProjects {\n      title\n      detail\n      from\n      work\n    }\n    questionOptions\n    linkedWorkstreamId\n    questionText\n    reportSummaries\n    startedAt\n    completedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "739733dd26b67ad1e994767ffbba83c5";

export default node;
