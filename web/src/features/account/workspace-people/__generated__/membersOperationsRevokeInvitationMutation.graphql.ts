/**
 * @generated SignedSource<<522b9ecb7d338e040f618b7f9011c782>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsRevokeInvitationMutation$variables = {
  invitationId: string;
};
export type membersOperationsRevokeInvitationMutation$data = {
  readonly revokeMembershipInvitation: boolean | null | undefined;
};
export type membersOperationsRevokeInvitationMutation = {
  response: membersOperationsRevokeInvitationMutation$data;
  variables: membersOperationsRevokeInvitationMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "invitationId"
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
      }
    ],
    "kind": "ScalarField",
    "name": "revokeMembershipInvitation",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "membersOperationsRevokeInvitationMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsRevokeInvitationMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "4978f87e4834e3d2fc499e2db322ee3b",
    "id": null,
    "metadata": {},
    "name": "membersOperationsRevokeInvitationMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsRevokeInvitationMutation(\n  $invitationId: ID!\n) {\n  revokeMembershipInvitation(invitationId: $invitationId)\n}\n"
  }
};
})();

(node as any).hash = "cc9063405845a056b2eb8e06ee5051d3";

export default node;
