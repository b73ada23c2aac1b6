/**
 * @generated SignedSource<<04b478cadaba02951c19e0321f915382>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type profileSettingsWindowQuery$variables = {
  accountId: string;
};
export type profileSettingsWindowQuery$data = {
  readonly account: {
    readonly businessName: string | null | undefined;
    readonly id: string;
    readonly logoUrl: string | null | undefined;
    readonly timezone: string | null | undefined;
    readonly workspace: string | null | undefined;
  } | null | undefined;
};
export type profileSettingsWindowQuery = {
  response: profileSettingsWindowQuery$data;
  variables: profileSettingsWindowQuery$variables;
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
        "name": "id",
        "variableName": "accountId"
      }
    ],
    "concreteType": "Account",
    "kind": "LinkedField",
    "name": "account",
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
        "name": "businessName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "workspace",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "logoUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "timezone",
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
    "name": "profileSettingsWindowQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "profileSettingsWindowQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "acdebb54ba6b548b875fe2b45c5c0776",
    "id": null,
    "metadata": {},
    "name": "profileSettingsWindowQuery",
    "operationKind": "query",
    "text": "query profileSettingsWindowQuery(\n  $accountId: ID!\n) {\n  account(id: $accountId) {\n    id\n    businessName\n    workspace\n    logoUrl\n    timezone\n  }\n}\n"
  }
};
})();

(node as any).hash = "5bf1661f4e8f26684a7c43a481522c1f";

export default node;
