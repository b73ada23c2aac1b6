/**
 * @generated SignedSource<<defb88683940323f02dcf308918f4a47>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksUserHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksUserHoverQuery$data = {
  readonly user: {
    readonly avatarUrl: string | null | undefined;
    readonly bio: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly fullName: string | null | undefined;
    readonly githubLogin: string | null | undefined;
    readonly id: string;
    readonly isActive: boolean | null | undefined;
    readonly presenceStatus: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksUserHoverQuery = {
  response: useEntityDataCallbacksUserHoverQuery$data;
  variables: useEntityDataCallbacksUserHoverQuery$variables;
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
    "concreteType": "User",
    "kind": "LinkedField",
    "name": "user",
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
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "fullName",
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
        "name": "bio",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "githubLogin",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isActive",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "presenceStatus",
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
    "name": "useEntityDataCallbacksUserHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksUserHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ae6463bffb3034925e02476df3b6bc42",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksUserHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksUserHoverQuery(\n  $id: ID!\n) {\n  user(id: $id) {\n    id\n    displayName\n    fullName\n    avatarUrl\n    bio\n    githubLogin\n    isActive\n    presenceStatus\n  }\n}\n"
  }
};
})();

(node as any).hash = "9a9d0a24baa263e445bcfc89493fe3a7";

export default node;
