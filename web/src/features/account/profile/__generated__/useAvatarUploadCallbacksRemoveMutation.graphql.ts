/**
 * @generated SignedSource<<38527c6c7dec484978fe69ecbf5583c1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useAvatarUploadCallbacksRemoveMutation$variables = Record<PropertyKey, never>;
export type useAvatarUploadCallbacksRemoveMutation$data = {
  readonly removeAvatar: {
    readonly avatarUrl: string | null | undefined;
    readonly id: string;
  };
};
export type useAvatarUploadCallbacksRemoveMutation = {
  response: useAvatarUploadCallbacksRemoveMutation$data;
  variables: useAvatarUploadCallbacksRemoveMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "User",
    "kind": "LinkedField",
    "name": "removeAvatar",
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
        "name": "avatarUrl",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "useAvatarUploadCallbacksRemoveMutation",
    "selections": (v0/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "useAvatarUploadCallbacksRemoveMutation",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "f2bf01094f348098e2b2e9a7da7734c4",
    "id": null,
    "metadata": {},
    "name": "useAvatarUploadCallbacksRemoveMutation",
    "operationKind": "mutation",
    "text": "mutation useAvatarUploadCallbacksRemoveMutation {\n  removeAvatar {\n    id\n    avatarUrl\n  }\n}\n"
  }
};
})();

(node as any).hash = "5b53165fee8916a3d8c25873c5b8e2d2";

export default node;
