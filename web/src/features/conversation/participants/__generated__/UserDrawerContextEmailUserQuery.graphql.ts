/**
 * @generated SignedSource<<62176ae5847c8eeb89070cc43cdf6d33>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UserDrawerContextEmailUserQuery$variables = {
  id: string;
};
export type UserDrawerContextEmailUserQuery$data = {
  readonly emailUser: {
    readonly address: string | null | undefined;
    readonly avatarUrl: string | null | undefined;
    readonly company: string | null | undefined;
    readonly createdAt: string | null | undefined;
    readonly email: string | null | undefined;
    readonly id: string;
    readonly jobTitle: string | null | undefined;
    readonly name: string | null | undefined;
    readonly notes: string | null | undefined;
    readonly phone: string | null | undefined;
    readonly website: string | null | undefined;
  } | null | undefined;
};
export type UserDrawerContextEmailUserQuery = {
  response: UserDrawerContextEmailUserQuery$data;
  variables: UserDrawerContextEmailUserQuery$variables;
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
    "concreteType": "EmailUser",
    "kind": "LinkedField",
    "name": "emailUser",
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
        "name": "email",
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
        "name": "avatarUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "phone",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "company",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "jobTitle",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "address",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "website",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "notes",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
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
    "name": "UserDrawerContextEmailUserQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "UserDrawerContextEmailUserQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "156aac0e080334494340120b680750e4",
    "id": null,
    "metadata": {},
    "name": "UserDrawerContextEmailUserQuery",
    "operationKind": "query",
    "text": "query UserDrawerContextEmailUserQuery(\n  $id: ID!\n) {\n  emailUser(id: $id) {\n    id\n    email\n    name\n    avatarUrl\n    phone\n    company\n    jobTitle\n    address\n    website\n    notes\n    createdAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "9ccb5d1e3bbb4610fcd8ae86e6bd9ee0";

export default node;
