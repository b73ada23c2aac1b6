/**
 * @generated SignedSource<<1a6aaf41426d614f2093bcc472acb710>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksArtifactBriefHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksArtifactBriefHoverQuery$data = {
  readonly artifactBrief: {
    readonly artifactType: string | null | undefined;
    readonly id: string;
    readonly title: string | null | undefined;
    readonly typeLabel: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksArtifactBriefHoverQuery = {
  response: useEntityDataCallbacksArtifactBriefHoverQuery$data;
  variables: useEntityDataCallbacksArtifactBriefHoverQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "ArtifactBrief",
    "kind": "LinkedField",
    "name": "artifactBrief",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useEntityDataCallbacksArtifactBriefHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksArtifactBriefHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "f515308aa7790eea13a670af7155e304",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksArtifactBriefHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksArtifactBriefHoverQuery(\n  $id: ID!\n) {\n  artifactBrief(id: $id) {\n    id\n    title\n    artifactType\n    typeLabel\n  }\n}\n"
  }
};
})();

(node as any).hash = "0e3e898ce30ef33707e6f30c09993612";

export default node;
