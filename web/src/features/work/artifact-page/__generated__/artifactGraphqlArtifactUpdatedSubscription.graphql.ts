/**
 * @generated SignedSource<<01399ae366e2acdd89067eb8f0c059e7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlArtifactUpdatedSubscription$variables = {
  artifactId: string;
};
export type artifactGraphqlArtifactUpdatedSubscription$data = {
  readonly artifactUpdated: {
    readonly artifactId: string;
    readonly artifactType: string;
    readonly versionKey: string | null | undefined;
  };
};
export type artifactGraphqlArtifactUpdatedSubscription = {
  response: artifactGraphqlArtifactUpdatedSubscription$data;
  variables: artifactGraphqlArtifactUpdatedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "artifactId"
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
      }
    ],
    "concreteType": "ArtifactUpdatedEvent",
    "kind": "LinkedField",
    "name": "artifactUpdated",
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
        "name": "versionKey",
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
    "name": "artifactGraphqlArtifactUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlArtifactUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "cd8818099b90889a95842b1b02c501bb",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlArtifactUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription artifactGraphqlArtifactUpdatedSubscription(\n  $artifactId: ID!\n) {\n  artifactUpdated(artifactId: $artifactId) {\n    artifactId\n    artifactType\n    versionKey\n  }\n}\n"
  }
};
})();

(node as any).hash = "362d9022bd45a6a7f3c21940d3405173";

export default node;
