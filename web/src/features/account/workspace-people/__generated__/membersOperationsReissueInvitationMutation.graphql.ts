/**
 * @generated SignedSource<<2c0f8cbeb91218eafa443ca907dd65cd>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsReissueInvitationMutation$variables = {
  invitationId: string;
  invitedEmail: string;
};
export type membersOperationsReissueInvitationMutation$data = {
  readonly reissueMembershipInvitation: {
    readonly acceptUrl: string | null | undefined;
    readonly delivered: boolean;
    readonly invitation: {
      readonly id: string;
    } | null | undefined;
  };
};
export type membersOperationsReissueInvitationMutation = {
  response: membersOperationsReissueInvitationMutation$data;
  variables: membersOperationsReissueInvitationMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "invitationId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "invitedEmail"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "invitationId",
        "variableName": "invitationId"
      },
      {
        "kind": "Variable",
        "name": "invitedEmail",
        "variableName": "invitedEmail"
      }
    ],
    "concreteType": "MembershipInvitationReissued",
    "kind": "LinkedField",
    "name": "reissueMembershipInvitation",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "delivered",
        "storageKey": null
      },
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
    "name": "membersOperationsReissueInvitationMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsReissueInvitationMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "2517935018fc1fb849b73b1f29727a8b",
    "id": null,
    "metadata": {},
    "name": "membersOperationsReissueInvitationMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsReissueInvitationMutation(\n  $invitationId: ID!\n  $invitedEmail: String!\n) {\n  reissueMembershipInvitation(invitationId: $invitationId, invitedEmail: $invitedEmail) {\n    delivered\n    acceptUrl\n    invitation {\n      id\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "4cb3e33e77b624fc054f1adb853e2d68";

export default node;
