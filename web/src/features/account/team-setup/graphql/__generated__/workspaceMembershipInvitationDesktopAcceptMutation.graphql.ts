/**
 * @generated SignedSource<<ca058c0feaa5adf563b7abdd28af97bf>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceMembershipInvitationDesktopAcceptMutation$variables = {
  token: string;
};
export type workspaceMembershipInvitationDesktopAcceptMutation$data = {
  readonly acceptWorkspaceMembershipInvitation: {
    readonly destinationPath: string | null | undefined;
    readonly status: string | null | undefined;
    readonly token: string | null | undefined;
    readonly workspace: string | null | undefined;
  };
};
export type workspaceMembershipInvitationDesktopAcceptMutation = {
  response: workspaceMembershipInvitationDesktopAcceptMutation$data;
  variables: workspaceMembershipInvitationDesktopAcceptMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "token"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "token",
        "variableName": "token"
      }
    ],
    "concreteType": "MembershipInvitationAcceptPayload",
    "kind": "LinkedField",
    "name": "acceptWorkspaceMembershipInvitation",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "token",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "workspace",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "destinationPath",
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
    "name": "workspaceMembershipInvitationDesktopAcceptMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workspaceMembershipInvitationDesktopAcceptMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "91c841e3e089e267bdf1c3b4a94c041d",
    "id": null,
    "metadata": {},
    "name": "workspaceMembershipInvitationDesktopAcceptMutation",
    "operationKind": "mutation",
    "text": "mutation workspaceMembershipInvitationDesktopAcceptMutation(\n  $token: String!\n) {\n  acceptWorkspaceMembershipInvitation(token: $token) {\n    status\n    token\n    workspace\n    destinationPath\n  }\n}\n"
  }
};
})();

(node as any).hash = "9d2229a927dee2eb560743ce49d5de41";

export default node;
