/**
 * @generated SignedSource<<e499715af2f35b0d4517e69201ec98b3>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlUpdateAppMetadataMutation$variables = {
  appId: string;
  description?: string | null | undefined;
  expectedRevision: number;
  title?: string | null | undefined;
};
export type artifactGraphqlUpdateAppMetadataMutation$data = {
  readonly updateAppMetadata: {
    readonly description: string | null | undefined;
    readonly id: string;
    readonly properties: {
      readonly revision: number;
    } | null | undefined;
    readonly title: string | null | undefined;
  };
};
export type artifactGraphqlUpdateAppMetadataMutation = {
  response: artifactGraphqlUpdateAppMetadataMutation$data;
  variables: artifactGraphqlUpdateAppMetadataMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "appId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "description"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedRevision"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "title"
},
v4 = [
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
        "name": "description",
        "variableName": "description"
      },
      {
        "kind": "Variable",
        "name": "expectedRevision",
        "variableName": "expectedRevision"
      },
      {
        "kind": "Variable",
        "name": "title",
        "variableName": "title"
      }
    ],
    "concreteType": "App",
    "kind": "LinkedField",
    "name": "updateAppMetadata",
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
        "name": "description",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlUpdateAppMetadataMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlUpdateAppMetadataMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "77ad48d839ddee79d026d904f3a58b8f",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlUpdateAppMetadataMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlUpdateAppMetadataMutation(\n  $appId: ID!\n  $expectedRevision: Int!\n  $title: String\n  $description: String\n) {\n  updateAppMetadata(appId: $appId, expectedRevision: $expectedRevision, title: $title, description: $description) {\n    id\n    title\n    description\n    properties {\n      revision\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "ab7a75de328ee27233ff5cb93b2ead79";

export default node;
