/**
 * @generated SignedSource<<63cfaa351bd8f7f2c2b087e7d46c07c6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type settingsGoogleProductGrantsQuery$variables = {
  accountId: string;
};
export type settingsGoogleProductGrantsQuery$data = {
  readonly viewerGoogleProductGrants: ReadonlyArray<{
    readonly authHealthy: boolean | null | undefined;
    readonly connectionId: string | null | undefined;
    readonly email: string | null | undefined;
    readonly health: {
      readonly needsReauth: boolean | null | undefined;
    } | null | undefined;
    readonly id: string;
    readonly isOwn: boolean;
    readonly product: string;
    readonly state: string | null | undefined;
    readonly tarvelCount: number;
  }>;
};
export type settingsGoogleProductGrantsQuery = {
  response: settingsGoogleProductGrantsQuery$data;
  variables: settingsGoogleProductGrantsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      }
    ],
    "concreteType": "ViewerGoogleProductGrant",
    "kind": "LinkedField",
    "name": "viewerGoogleProductGrants",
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
        "name": "connectionId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "product",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "email",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "state",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "authHealthy",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ViewerGoogleGrantHealth",
        "kind": "LinkedField",
        "name": "health",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "needsReauth",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isOwn",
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
    "name": "settingsGoogleProductGrantsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "settingsGoogleProductGrantsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ae19c3b4166651a5ef1dc8112fbe3a20",
    "id": null,
    "metadata": {},
    "name": "settingsGoogleProductGrantsQuery",
    "operationKind": "query",
    "text": "query settingsGoogleProductGrantsQuery(\n  $accountId: ID!\n) {\n  viewerGoogleProductGrants(accountId: $accountId) {\n    id\n    connectionId\n    product\n    email\n    state\n    authHealthy\n    health {\n      needsReauth\n    }\n    tarvelCount\n    isOwn\n  }\n}\n"
  }
};
})();

(node as any).hash = "dda2b825fd6bd365c95510a5ed86f201";

export default node;
