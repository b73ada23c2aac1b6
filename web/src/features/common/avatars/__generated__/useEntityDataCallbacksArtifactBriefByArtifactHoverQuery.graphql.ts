/**
 * @generated SignedSource<<e395b03d3a22b81f824f17ed129bb421>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksArtifactBriefByArtifactHoverQuery$variables = {
  artifactId: string;
  artifactType: string;
};
export type useEntityDataCallbacksArtifactBriefByArtifactHoverQuery$data = {
  readonly artifactBriefByArtifact: {
    readonly artifactType: string | null | undefined;
    readonly id: string;
    readonly title: string | null | undefined;
    readonly typeLabel: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksArtifactBriefByArtifactHoverQuery = {
  response: useEntityDataCallbacksArtifactBriefByArtifactHoverQuery$data;
  variables: useEntityDataCallbacksArtifactBriefByArtifactHoverQuery$variables;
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
v2 = [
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
      }
    ],
    "concreteType": "ArtifactBrief",
    "kind": "LinkedField",
    "name": "artifactBriefByArtifact",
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
        "name": "title",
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
        "name": "typeLabel",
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
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useEntityDataCallbacksArtifactBriefByArtifactHoverQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useEntityDataCallbacksArtifactBriefByArtifactHoverQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "7c6a17bc21daf34d7d0d1b86ea00496e",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksArtifactBriefByArtifactHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksArtifactBriefByArtifactHoverQuery(\n  $artifactType: String!\n  $artifactId: ID!\n) {\n  artifactBriefByArtifact(artifactType: $artifactType, artifactId: $artifactId) {\n    id\n    title\n    artifactType\n    typeLabel\n  }\n}\n"
  }
};
})();

(node as any).hash = "973135fef2fd30b53a7de72d245b826c";

export default node;
