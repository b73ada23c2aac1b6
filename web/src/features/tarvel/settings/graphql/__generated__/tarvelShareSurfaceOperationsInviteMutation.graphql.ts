/**
 * @generated SignedSource<<6e9e9e2ec99e6d7a46ddf590bb908f04>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type InviteTarvelShareWorkspaceInput = {
  acknowledgeSlackSharing?: boolean | null | undefined;
  email: string;
  note?: string | null | undefined;
  tarvelId: string;
};
export type tarvelShareSurfaceOperationsInviteMutation$variables = {
  input: InviteTarvelShareWorkspaceInput;
};
export type tarvelShareSurfaceOperationsInviteMutation$data = {
  readonly inviteTarvelShareWorkspace: {
    readonly email: string | null | undefined;
    readonly expiresAt: string;
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type tarvelShareSurfaceOperationsInviteMutation = {
  response: tarvelShareSurfaceOperationsInviteMutation$data;
  variables: tarvelShareSurfaceOperationsInviteMutation$variables;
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
    "concreteType": "TarvelShareInvitation",
    "kind": "LinkedField",
    "name": "inviteTarvelShareWorkspace",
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
        "name": "kind",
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
        "name": "expiresAt",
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
    "name": "tarvelShareSurfaceOperationsInviteMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelShareSurfaceOperationsInviteMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "1abfc053276ecad679719e032c5d0939",
    "id": null,
    "metadata": {},
    "name": "tarvelShareSurfaceOperationsInviteMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelShareSurfaceOperationsInviteMutation(\n  $input: InviteTarvelShareWorkspaceInput!\n) {\n  inviteTarvelShareWorkspace(input: $input) {\n    id\n    kind\n    email\n    expiresAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "51162a6818abd2ba0cb96e9f8d9a121e";

export default node;
