/**
 * @generated SignedSource<<779034e318e855df3ace8a762752f315>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CopyArtifactToTarvelInput = {
  artifactId: string;
  artifactType: string;
  requestId: string;
  tarvelId: string;
  title: string;
};
export type workspaceNavigatorSidebarCopyArtifactMutation$variables = {
  input: CopyArtifactToTarvelInput;
};
export type workspaceNavigatorSidebarCopyArtifactMutation$data = {
  readonly copyArtifactToTarvel: {
    readonly artifactId: string;
    readonly artifactType: string;
    readonly location: string | null | undefined;
    readonly title: string | null | undefined;
  } | null | undefined;
};
export type workspaceNavigatorSidebarCopyArtifactMutation = {
  response: workspaceNavigatorSidebarCopyArtifactMutation$data;
  variables: workspaceNavigatorSidebarCopyArtifactMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "CopiedArtifact",
    "kind": "LinkedField",
    "name": "copyArtifactToTarvel",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "workspaceNavigatorSidebarCopyArtifactMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workspaceNavigatorSidebarCopyArtifactMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "37cc7de3d7ddc4f839615f849019add0",
    "id": null,
    "metadata": {},
    "name": "workspaceNavigatorSidebarCopyArtifactMutation",
    "operationKind": "mutation",
    "text": "mutation workspaceNavigatorSidebarCopyArtifactMutation(\n  $input: CopyArtifactToTarvelInput!\n) {\n  copyArtifactToTarvel(input: $input) {\n    artifactId\n    artifactType\n    title\n    location\n  }\n}\n"
  }
};
})();

(node as any).hash = "4cd85bc7b485081a8606a2e3f23d463b";

export default node;
