/**
 * @generated SignedSource<<ab46c408548e5d84e00905c80bd25d87>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlSetAppStylePresetMutation$variables = {
  appId: string;
  expectedRevision: number;
  preset: string;
};
export type artifactGraphqlSetAppStylePresetMutation$data = {
  readonly setAppStylePreset: {
    readonly id: string;
    readonly properties: {
      readonly revision: number;
    } | null | undefined;
  };
};
export type artifactGraphqlSetAppStylePresetMutation = {
  response: artifactGraphqlSetAppStylePresetMutation$data;
  variables: artifactGraphqlSetAppStylePresetMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "appId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "expectedRevision"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "preset"
  }
],
v1 = [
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
        "name": "expectedRevision",
        "variableName": "expectedRevision"
      },
      {
        "kind": "Variable",
        "name": "preset",
        "variableName": "preset"
      }
    ],
    "concreteType": "App",
    "kind": "LinkedField",
    "name": "setAppStylePreset",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlSetAppStylePresetMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlSetAppStylePresetMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "2cdce6e3c131e14a674afcdf81af09bd",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlSetAppStylePresetMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlSetAppStylePresetMutation(\n  $appId: ID!\n  $expectedRevision: Int!\n  $preset: String!\n) {\n  setAppStylePreset(appId: $appId, expectedRevision: $expectedRevision, preset: $preset) {\n    id\n    properties {\n      revision\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "5500b5345cd435b1d72a73fe28df5101";

export default node;
