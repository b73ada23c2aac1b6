/**
 * @generated SignedSource<<236b5a36b30b942b46c0a6e104742bf0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelShareSurfaceOperationsRevokeInvitationMutation$variables = {
  invitationId: string;
  tarvelId: string;
};
export type tarvelShareSurfaceOperationsRevokeInvitationMutation$data = {
  readonly revokeTarvelShareInvitation: {
    readonly id: string;
    readonly revokedAt: string | null | undefined;
  } | null | undefined;
};
export type tarvelShareSurfaceOperationsRevokeInvitationMutation = {
  response: tarvelShareSurfaceOperationsRevokeInvitationMutation$data;
  variables: tarvelShareSurfaceOperationsRevokeInvitationMutation$variables;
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
    "name": "revokeTarvelShareInvitation",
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
        "name": "revokedAt",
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
    "name": "tarvelShareSurfaceOperationsRevokeInvitationMutation",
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
    "name": "tarvelShareSurfaceOperationsRevokeInvitationMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "18697035de8c5ed2d18ba7b05249293e",
    "id": null,
    "metadata": {},
    "name": "tarvelShareSurfaceOperationsRevokeInvitationMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelShareSurfaceOperationsRevokeInvitationMutation(\n  $tarvelId: ID!\n  $invitationId: ID!\n) {\n  revokeTarvelShareInvitation(tarvelId: $tarvelId, invitationId: $invitationId) {\n    id\n    revokedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "123e416ed124cd3e1b3f44e3a718ed3d";

export default node;
