/**
 * @generated SignedSource<<85da3db112d7b77dcb4fe971f63802ad>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateMembershipInvitationInput = {
  claimedDomainRestriction?: string | null | undefined;
  expirationDays: number;
  maximumUses: number;
  mode: string;
  requiresAdminApproval: boolean;
};
export type membersOperationsInviteLinkMutation$variables = {
  input: CreateMembershipInvitationInput;
};
export type membersOperationsInviteLinkMutation$data = {
  readonly createMembershipInvitation: {
    readonly acceptUrl: string;
    readonly invitation: {
      readonly id: string;
    };
  };
};
export type membersOperationsInviteLinkMutation = {
  response: membersOperationsInviteLinkMutation$data;
  variables: membersOperationsInviteLinkMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "MembershipInvitationCreated",
    "kind": "LinkedField",
    "name": "createMembershipInvitation",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "acceptUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "MembershipInvitation",
        "kind": "LinkedField",
        "name": "invitation",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "id",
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
    "name": "membersOperationsInviteLinkMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsInviteLinkMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5fa49ec3c929486a3022907a780abcdf",
    "id": null,
    "metadata": {},
    "name": "membersOperationsInviteLinkMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsInviteLinkMutation(\n  $input: CreateMembershipInvitationInput!\n) {\n  createMembershipInvitation(input: $input) {\n    acceptUrl\n    invitation {\n      id\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "3d9b3aec0e7eb54b4a3888437065df28";

export default node;
