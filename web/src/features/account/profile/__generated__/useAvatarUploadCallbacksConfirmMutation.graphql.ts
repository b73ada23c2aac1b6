/**
 * @generated SignedSource<<b3feae0cf7d0fb794fcc831fe5f4e439>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useAvatarUploadCallbacksConfirmMutation$variables = {
  fileId: string;
};
export type useAvatarUploadCallbacksConfirmMutation$data = {
  readonly confirmFileUploadAsAvatar: {
    readonly avatarUrl: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly id: string;
  };
};
export type useAvatarUploadCallbacksConfirmMutation = {
  response: useAvatarUploadCallbacksConfirmMutation$data;
  variables: useAvatarUploadCallbacksConfirmMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "fileId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "fileId",
        "variableName": "fileId"
      }
    ],
    "concreteType": "User",
    "kind": "LinkedField",
    "name": "confirmFileUploadAsAvatar",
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "displayName",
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
    "name": "useAvatarUploadCallbacksConfirmMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useAvatarUploadCallbacksConfirmMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "332f21f6c00a78d0a8631d9d1d3b5053",
    "id": null,
    "metadata": {},
    "name": "useAvatarUploadCallbacksConfirmMutation",
    "operationKind": "mutation",
    "text": "mutation useAvatarUploadCallbacksConfirmMutation(\n  $fileId: ID!\n) {\n  confirmFileUploadAsAvatar(fileId: $fileId) {\n    id\n    avatarUrl\n    displayName\n  }\n}\n"
  }
};
})();

(node as any).hash = "e8412b8d5f4cdd4c9bae0ce86b56372a";

export default node;
