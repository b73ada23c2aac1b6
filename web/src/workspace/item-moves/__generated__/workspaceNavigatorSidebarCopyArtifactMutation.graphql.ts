/**
 * @generated SignedSource<<49343271a76c75f1d27de5db20e5af9a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceNavigatorSidebarCopyArtifactMutation$variables = {
  artifactId: string;
  artifactType: string;
  requestId: string;
  tarvelId: string;
  title: string;
};
export type workspaceNavigatorSidebarCopyArtifactMutation$data = {
  readonly copyArtifact: {
    readonly artifactId: string;
    readonly artifactType: string;
    readonly location: string;
    readonly title: string;
  } | null | undefined;
};
export type workspaceNavigatorSidebarCopyArtifactMutation = {
  response: workspaceNavigatorSidebarCopyArtifactMutation$data;
  variables: workspaceNavigatorSidebarCopyArtifactMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "artifactId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "artifactType"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "requestId"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "title"
},
v5 = [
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
        "name": "requestId",
        "variableName": "requestId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      },
      {
        "kind": "Variable",
        "name": "title",
        "variableName": "title"
      }
    ],
    "concreteType": "CopiedArtifact",
    "kind": "LinkedField",
    "name": "copyArtifact",
    "plural": false,
    "selections": [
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
        "name": "artifactType",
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
        "name": "location",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v4/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "workspaceNavigatorSidebarCopyArtifactMutation",
    "selections": (v5/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v3/*:: as any*/),
      (v4/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "workspaceNavigatorSidebarCopyArtifactMutation",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "35204f1584da8064e9ff43a2175cf495",
    "id": null,
    "metadata": {},
    "name": "workspaceNavigatorSidebarCopyArtifactMutation",
    "operationKind": "mutation",
    "text": "mutation workspaceNavigatorSidebarCopyArtifactMutation(\n  $artifactId: ID!\n  $artifactType: String!\n  $tarvelId: ID!\n  $title: String!\n  $requestId: ID!\n) {\n  copyArtifact(artifactId: $artifactId, artifactType: $artifactType, tarvelId: $tarvelId, title: $title, requestId: $requestId) {\n    artifactId\n    artifactType\n    title\n    location\n  }\n}\n"
  }
};
})();

(node as any).hash = "9c0ee5aa6c330a67bb728eceda7daf95";

export default node;
