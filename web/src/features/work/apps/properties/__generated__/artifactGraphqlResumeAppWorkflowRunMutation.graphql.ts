/**
 * @generated SignedSource<<0ac6e565fee043eda82dcd1bd1f53f34>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlResumeAppWorkflowRunMutation$variables = {
  appId: string;
  runId: string;
};
export type artifactGraphqlResumeAppWorkflowRunMutation$data = {
  readonly resumeAppWorkflowRun: {
    readonly id: string;
    readonly properties: {
      readonly revision: number;
    } | null | undefined;
  };
};
export type artifactGraphqlResumeAppWorkflowRunMutation = {
  response: artifactGraphqlResumeAppWorkflowRunMutation$data;
  variables: artifactGraphqlResumeAppWorkflowRunMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "appId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "runId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "appId",
        "variableName": "appId"
      },
      {
        "kind": "Variable",
        "name": "runId",
        "variableName": "runId"
      }
    ],
    "concreteType": "App",
    "kind": "LinkedField",
    "name": "resumeAppWorkflowRun",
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
        "concreteType": "AppProperties",
        "kind": "LinkedField",
        "name": "properties",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "revision",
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
    "name": "artifactGraphqlResumeAppWorkflowRunMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlResumeAppWorkflowRunMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "bb788ef31122eeebbc4d73f4332d2c6a",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlResumeAppWorkflowRunMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlResumeAppWorkflowRunMutation(\n  $appId: ID!\n  $runId: ID!\n) {\n  resumeAppWorkflowRun(appId: $appId, runId: $runId) {\n    id\n    properties {\n      revision\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "a603a26b148ae531a5fe59c294dcfcd5";

export default node;
