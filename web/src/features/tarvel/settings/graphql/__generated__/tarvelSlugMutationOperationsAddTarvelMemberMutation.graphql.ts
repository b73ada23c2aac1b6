/**
 * @generated SignedSource<<d6abc2492e557ee3adc3d0d8d3629dd6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsAddTarvelMemberMutation$variables = {
  role: string;
  tarvelId: string;
  userId: string;
};
export type tarvelSlugMutationOperationsAddTarvelMemberMutation$data = {
  readonly addTarvelMember: {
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
export type tarvelSlugMutationOperationsAddTarvelMemberMutation = {
  response: tarvelSlugMutationOperationsAddTarvelMemberMutation$data;
  variables: tarvelSlugMutationOperationsAddTarvelMemberMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "role"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "userId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "role",
        "variableName": "role"
      },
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
    "name": "addTarvelMember",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugMutationOperationsAddTarvelMemberMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsAddTarvelMemberMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "3d61b8b2aaab46acf39009b83f24c4d7",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsAddTarvelMemberMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsAddTarvelMemberMutation(\n  $tarvelId: ID!\n  $userId: ID!\n  $role: String!\n) {\n  addTarvelMember(tarvelId: $tarvelId, userId: $userId, role: $role) {\n    tarvelId\n    memberCount\n    member {\n      role\n      user {\n        id\n        displayName\n        avatarUrl\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "f5cbd7254785042564641ed9dda99730";

export default node;
