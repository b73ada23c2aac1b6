/**
 * @generated SignedSource<<f5baa21559f8e5211f75e6d51daae99b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksSlackUserHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksSlackUserHoverQuery$data = {
  readonly slackUser: {
    readonly avatarUrl: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly email: string | null | undefined;
    readonly id: string;
    readonly isChannel: boolean | null | undefined;
    readonly name: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksSlackUserHoverQuery = {
  response: useEntityDataCallbacksSlackUserHoverQuery$data;
  variables: useEntityDataCallbacksSlackUserHoverQuery$variables;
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
    "concreteType": "SlackUser",
    "kind": "LinkedField",
    "name": "slackUser",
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
        "name": "name",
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
        "name": "email",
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
        "name": "isChannel",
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
    "name": "useEntityDataCallbacksSlackUserHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksSlackUserHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "7bcad9f5ad1ca5808c57ac765bcdfeee",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksSlackUserHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksSlackUserHoverQuery(\n  $id: ID!\n) {\n  slackUser(id: $id) {\n    id\n    name\n    displayName\n    email\n    avatarUrl\n    isChannel\n  }\n}\n"
  }
};
})();

(node as any).hash = "d6382b13a07d5d1456cef55db489b3fd";

export default node;
