/**
 * @generated SignedSource<<0b1afc308572cad7e7da054236926e46>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelShareSurfaceOperationsResendInvitationMutation$variables = {
  invitationId: string;
  tarvelId: string;
};
export type tarvelShareSurfaceOperationsResendInvitationMutation$data = {
  readonly resendTarvelShareInvitation: {
    readonly expiresAt: string;
    readonly id: string;
  } | null | undefined;
};
export type tarvelShareSurfaceOperationsResendInvitationMutation = {
  response: tarvelShareSurfaceOperationsResendInvitationMutation$data;
  variables: tarvelShareSurfaceOperationsResendInvitationMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "invitationId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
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
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelShareInvitation",
    "kind": "LinkedField",
    "name": "resendTarvelShareInvitation",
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
        "name": "expiresAt",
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
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelShareSurfaceOperationsResendInvitationMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelShareSurfaceOperationsResendInvitationMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "1760f71d69762f08f8f22a3edc410c22",
    "id": null,
    "metadata": {},
    "name": "tarvelShareSurfaceOperationsResendInvitationMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelShareSurfaceOperationsResendInvitationMutation(\n  $tarvelId: ID!\n  $invitationId: ID!\n) {\n  resendTarvelShareInvitation(tarvelId: $tarvelId, invitationId: $invitationId) {\n    id\n    expiresAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "76f58b0cc0fbbc7edb0761e6297e9558";

export default node;
