/**
 * @generated SignedSource<<d4b1c18818c355afc3e72530d0711bb1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlAppBridgeQuery$variables = {
  appId: string;
  name: string;
  params?: unknown | null | undefined;
  publicationId: string;
};
export type artifactGraphqlAppBridgeQuery$data = {
  readonly appBridgeQuery: {
    readonly error: {
      readonly code: string;
      readonly details: unknown | null | undefined;
      readonly message: string;
    } | null | undefined;
    readonly ok: boolean;
    readonly result: {
      readonly asOf: string | null | undefined;
      readonly data: unknown | null | undefined;
      readonly name: string;
      readonly pageInfo: unknown | null | undefined;
      readonly params: unknown | null | undefined;
      readonly revision: unknown | null | undefined;
      readonly table: unknown | null | undefined;
    } | null | undefined;
  };
};
export type artifactGraphqlAppBridgeQuery = {
  response: artifactGraphqlAppBridgeQuery$data;
  variables: artifactGraphqlAppBridgeQuery$variables;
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
  "name": "name"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "params"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "publicationId"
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
        "name": "name",
        "variableName": "name"
      },
      {
        "kind": "Variable",
        "name": "params",
        "variableName": "params"
      },
      {
        "kind": "Variable",
        "name": "publicationId",
        "variableName": "publicationId"
      }
    ],
    "concreteType": "AppBridgeQueryPayload",
    "kind": "LinkedField",
    "name": "appBridgeQuery",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "ok",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AppBridgeQueryResult",
        "kind": "LinkedField",
        "name": "result",
        "plural": false,
        "selections": [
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
            "name": "params",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "data",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "asOf",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "revision",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "pageInfo",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "table",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AppBridgeError",
        "kind": "LinkedField",
        "name": "error",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "code",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "message",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "details",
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
    "name": "artifactGraphqlAppBridgeQuery",
    "selections": (v4/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v3/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlAppBridgeQuery",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "c686b67800eeead7a7318231c85f7d28",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlAppBridgeQuery",
    "operationKind": "query",
    "text": "query artifactGraphqlAppBridgeQuery(\n  $appId: ID!\n  $publicationId: ID!\n  $name: String!\n  $params: JSON\n) {\n  appBridgeQuery(appId: $appId, publicationId: $publicationId, name: $name, params: $params) {\n    ok\n    result {\n      name\n      params\n      data\n      asOf\n      revision\n      pageInfo\n      table\n    }\n    error {\n      code\n      message\n      details\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "50a3d5c0a1337043de292d0a6fdb7c54";

export default node;
