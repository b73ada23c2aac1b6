/**
 * @generated SignedSource<<b44d9c9d025a252b46cb2fde85ae9272>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useIntegrationSetupCheckQuery$variables = {
  checkId: string;
};
export type useIntegrationSetupCheckQuery$data = {
  readonly integrationSetupCheck: {
    readonly checkId: string;
    readonly checkedAt: string;
    readonly clientSurface: string | null | undefined;
    readonly sessionId: string | null | undefined;
    readonly tool: string;
  } | null | undefined;
};
export type useIntegrationSetupCheckQuery = {
  response: useIntegrationSetupCheckQuery$data;
  variables: useIntegrationSetupCheckQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "checkId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "checkId",
        "variableName": "checkId"
      }
    ],
    "concreteType": "IntegrationSetupCheck",
    "kind": "LinkedField",
    "name": "integrationSetupCheck",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "checkId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tool",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "sessionId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "clientSurface",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "checkedAt",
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
    "name": "useIntegrationSetupCheckQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useIntegrationSetupCheckQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "98096c43652f278aefbb3cb0a7ccb804",
    "id": null,
    "metadata": {},
    "name": "useIntegrationSetupCheckQuery",
    "operationKind": "query",
    "text": "query useIntegrationSetupCheckQuery(\n  $checkId: ID!\n) {\n  integrationSetupCheck(checkId: $checkId) {\n    checkId\n    tool\n    sessionId\n    clientSurface\n    checkedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "7f7fee49d4561ae40d58fb8a23831414";

export default node;
