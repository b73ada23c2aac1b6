/**
 * @generated SignedSource<<bafe123b57b95b406fa23db75ba1710e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlArtifactShareTarvelSearchQuery$variables = {
  first: number;
  query: string;
};
export type artifactGraphqlArtifactShareTarvelSearchQuery$data = {
  readonly artifactShareTarvelSearch: ReadonlyArray<{
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly name: string;
  }>;
};
export type artifactGraphqlArtifactShareTarvelSearchQuery = {
  response: artifactGraphqlArtifactShareTarvelSearchQuery$data;
  variables: artifactGraphqlArtifactShareTarvelSearchQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "query"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      },
      {
        "kind": "Variable",
        "name": "query",
        "variableName": "query"
      }
    ],
    "concreteType": "Tarvel",
    "kind": "LinkedField",
    "name": "artifactShareTarvelSearch",
    "plural": true,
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "displayName",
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
    "name": "artifactGraphqlArtifactShareTarvelSearchQuery",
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
    "name": "artifactGraphqlArtifactShareTarvelSearchQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "7c4eccf81f29f27693a0218ad8a0b070",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlArtifactShareTarvelSearchQuery",
    "operationKind": "query",
    "text": "query artifactGraphqlArtifactShareTarvelSearchQuery(\n  $query: String!\n  $first: Int!\n) {\n  artifactShareTarvelSearch(query: $query, first: $first) {\n    id\n    name\n    displayName\n  }\n}\n"
  }
};
})();

(node as any).hash = "ec69a555a2f85d1102c9437a7242010e";

export default node;
