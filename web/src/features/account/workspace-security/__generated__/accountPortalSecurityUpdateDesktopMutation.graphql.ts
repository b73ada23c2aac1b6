/**
 * @generated SignedSource<<3147a8cf50db6fcdf58c7049baef3e51>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalSecurityUpdateDesktopMutation$variables = {
  accountId: string;
  allowedMethods: ReadonlyArray<string>;
  expectedVersion: number;
};
export type accountPortalSecurityUpdateDesktopMutation$data = {
  readonly updateAccountSecurityPolicy: {
    readonly accountId: string;
    readonly allowedMethods: ReadonlyArray<string>;
    readonly configuredMethods: ReadonlyArray<string>;
    readonly updatedAt: string | null | undefined;
    readonly updatedBy: string | null | undefined;
    readonly version: number;
  };
};
export type accountPortalSecurityUpdateDesktopMutation = {
  response: accountPortalSecurityUpdateDesktopMutation$data;
  variables: accountPortalSecurityUpdateDesktopMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "allowedMethods"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "expectedVersion"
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
      },
      {
        "kind": "Variable",
        "name": "allowedMethods",
        "variableName": "allowedMethods"
      },
      {
        "kind": "Variable",
        "name": "expectedVersion",
        "variableName": "expectedVersion"
      }
    ],
    "concreteType": "AccountSecurityPolicy",
    "kind": "LinkedField",
    "name": "updateAccountSecurityPolicy",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "accountId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "allowedMethods",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "configuredMethods",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "version",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "updatedBy",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "updatedAt",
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
    "name": "accountPortalSecurityUpdateDesktopMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountPortalSecurityUpdateDesktopMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "91c9e637176b10ba0f7a3a801bc3ffce",
    "id": null,
    "metadata": {},
    "name": "accountPortalSecurityUpdateDesktopMutation",
    "operationKind": "mutation",
    "text": "mutation accountPortalSecurityUpdateDesktopMutation(\n  $accountId: ID!\n  $allowedMethods: [String!]!\n  $expectedVersion: Int!\n) {\n  updateAccountSecurityPolicy(accountId: $accountId, allowedMethods: $allowedMethods, expectedVersion: $expectedVersion) {\n    accountId\n    allowedMethods\n    configuredMethods\n    version\n    updatedBy\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "5b8ea71dad0261f3fab745010e7abcb7";

export default node;
