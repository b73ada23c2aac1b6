/**
 * @generated SignedSource<<b663f886d6d21d0eac3ae7fe7e6e47c9>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsRemoveTarvelMemberMutation$variables = {
  tarvelId: string;
  userId: string;
};
export type tarvelSlugMutationOperationsRemoveTarvelMemberMutation$data = {
  readonly removeTarvelMember: {
    readonly member: {
      readonly role: string;
      readonly user: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly id: string;
      };
    } | null | undefined;
    readonly memberCount: number | null | undefined;
    readonly tarvelId: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsRemoveTarvelMemberMutation = {
  response: tarvelSlugMutationOperationsRemoveTarvelMemberMutation$data;
  variables: tarvelSlugMutationOperationsRemoveTarvelMemberMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "userId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      },
      {
        "kind": "Variable",
        "name": "userId",
        "variableName": "userId"
      }
    ],
    "concreteType": "TarvelMemberChange",
    "kind": "LinkedField",
    "name": "removeTarvelMember",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "memberCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelSettingsMember",
        "kind": "LinkedField",
        "name": "member",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "role",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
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
                "name": "avatarUrl",
                "storageKey": null
              }
            ],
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugMutationOperationsRemoveTarvelMemberMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsRemoveTarvelMemberMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "39599d96f91365de1d85832ab3f9e77f",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsRemoveTarvelMemberMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsRemoveTarvelMemberMutation(\n  $tarvelId: ID!\n  $userId: ID!\n) {\n  removeTarvelMember(tarvelId: $tarvelId, userId: $userId) {\n    tarvelId\n    memberCount\n    member {\n      role\n      user {\n        id\n        displayName\n        avatarUrl\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "4d430e65a9f5b7a818d28cfb996b9aef";

export default node;
