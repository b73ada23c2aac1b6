/**
 * @generated SignedSource<<de92aa0855785388508d1f4c2bba66aa>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlUpdateEditorPolicyMutation$variables = {
  artifactId: string;
  artifactType: string;
  mode: string;
};
export type artifactGraphqlUpdateEditorPolicyMutation$data = {
  readonly updateArtifactEditorPolicy: {
    readonly mode: string;
  } | null | undefined;
};
export type artifactGraphqlUpdateEditorPolicyMutation = {
  response: artifactGraphqlUpdateEditorPolicyMutation$data;
  variables: artifactGraphqlUpdateEditorPolicyMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "artifactId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "artifactType"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "mode"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "artifactId",
        "variableName": "artifactId"
      },
      {
        "kind": "Variable",
        "name": "artifactType",
        "variableName": "artifactType"
      },
      {
        "kind": "Variable",
        "name": "mode",
        "variableName": "mode"
      }
    ],
    "concreteType": "ArtifactEditorPolicy",
    "kind": "LinkedField",
    "name": "updateArtifactEditorPolicy",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "mode",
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
    "name": "artifactGraphqlUpdateEditorPolicyMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlUpdateEditorPolicyMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "6a488d10110f300083d05861de05b9e7",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlUpdateEditorPolicyMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlUpdateEditorPolicyMutation(\n  $artifactId: ID!\n  $artifactType: String!\n  $mode: String!\n) {\n  updateArtifactEditorPolicy(artifactId: $artifactId, artifactType: $artifactType, mode: $mode) {\n    mode\n  }\n}\n"
  }
};
})();

(node as any).hash = "c9734bcbb18dce09631d06265fcdda18";

export default node;
