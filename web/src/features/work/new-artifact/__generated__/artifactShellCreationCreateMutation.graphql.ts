/**
 * @generated SignedSource<<349570382c853b7af56af1e0d0e85221>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateArtifactShellInput = {
  kind: string;
  tarvelId?: string | null | undefined;
};
export type artifactShellCreationCreateMutation$variables = {
  input: CreateArtifactShellInput;
};
export type artifactShellCreationCreateMutation$data = {
  readonly createArtifactShell: {
    readonly artifactId: string;
    readonly kind: string;
    readonly tarvel: {
      readonly id: string;
      readonly name: string;
    } | null | undefined;
  };
};
export type artifactShellCreationCreateMutation = {
  response: artifactShellCreationCreateMutation$data;
  variables: artifactShellCreationCreateMutation$variables;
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
    "concreteType": "ArtifactShell",
    "kind": "LinkedField",
    "name": "createArtifactShell",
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
        "name": "kind",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ArtifactShellTarvel",
        "kind": "LinkedField",
        "name": "tarvel",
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
            "name": "name",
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
    "name": "artifactShellCreationCreateMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactShellCreationCreateMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "6e86681e2c8d10ee5b4e7b0e4b96a3e4",
    "id": null,
    "metadata": {},
    "name": "artifactShellCreationCreateMutation",
    "operationKind": "mutation",
    "text": "mutation artifactShellCreationCreateMutation(\n  $input: CreateArtifactShellInput!\n) {\n  createArtifactShell(input: $input) {\n    artifactId\n    kind\n    tarvel {\n      id\n      name\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "976950d2231cb9d4f6dd484a28f321ad";

export default node;
