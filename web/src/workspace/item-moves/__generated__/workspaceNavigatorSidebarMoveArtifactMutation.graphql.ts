/**
 * @generated SignedSource<<7d05314195a3714b1fb96d78a8a8b097>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceNavigatorSidebarMoveArtifactMutation$variables = {
  artifactId: string;
  artifactType: string;
  tarvelId: string;
};
export type workspaceNavigatorSidebarMoveArtifactMutation$data = {
  readonly moveArtifact: {
    readonly artifactId: string | null | undefined;
    readonly error: string | null | undefined;
    readonly location: string | null | undefined;
    readonly success: boolean;
  };
};
export type workspaceNavigatorSidebarMoveArtifactMutation = {
  response: workspaceNavigatorSidebarMoveArtifactMutation$data;
  variables: workspaceNavigatorSidebarMoveArtifactMutation$variables;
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
    "name": "tarvelId"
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
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "ArtifactMoveResult",
    "kind": "LinkedField",
    "name": "moveArtifact",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "success",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "error",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "artifactId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "location",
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
    "name": "workspaceNavigatorSidebarMoveArtifactMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workspaceNavigatorSidebarMoveArtifactMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "3762582db2e2ece3c4a0ed74a6c90797",
    "id": null,
    "metadata": {},
    "name": "workspaceNavigatorSidebarMoveArtifactMutation",
    "operationKind": "mutation",
    "text": "mutation workspaceNavigatorSidebarMoveArtifactMutation(\n  $artifactId: ID!\n  $artifactType: String!\n  $tarvelId: ID!\n) {\n  moveArtifact(artifactId: $artifactId, artifactType: $artifactType, tarvelId: $tarvelId) {\n    success\n    error\n    artifactId\n    location\n  }\n}\n"
  }
};
})();

(node as any).hash = "4d2ea95bfc804b0fc4e1e2dde896be42";

export default node;
