/**
 * @generated SignedSource<<ac5447ae4efccca724ef4241f7ec51a3>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type themeOperationsGenerationQuery$variables = {
  id: string;
};
export type themeOperationsGenerationQuery$data = {
  readonly themeGeneration: {
    readonly definition: unknown | null | undefined;
    readonly id: string;
    readonly message: string | null | undefined;
    readonly prompt: string | null | undefined;
    readonly status: string;
    readonly themeId: string;
  } | null | undefined;
};
export type themeOperationsGenerationQuery = {
  response: themeOperationsGenerationQuery$data;
  variables: themeOperationsGenerationQuery$variables;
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
    "concreteType": "ThemeGeneration",
    "kind": "LinkedField",
    "name": "themeGeneration",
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
        "name": "themeId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "prompt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "definition",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "message",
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
    "name": "themeOperationsGenerationQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "themeOperationsGenerationQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "551d472e3a1e14ecb7c69cac3ccb8aa8",
    "id": null,
    "metadata": {},
    "name": "themeOperationsGenerationQuery",
    "operationKind": "query",
    "text": "query themeOperationsGenerationQuery(\n  $id: ID!\n) {\n  themeGeneration(id: $id) {\n    id\n    themeId\n    status\n    prompt\n    definition\n    message\n  }\n}\n"
  }
};
})();

(node as any).hash = "fe7490a5fda309e3e155e932750794f1";

export default node;
