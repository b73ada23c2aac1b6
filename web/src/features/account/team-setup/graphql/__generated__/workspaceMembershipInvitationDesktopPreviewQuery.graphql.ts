/**
 * @generated SignedSource<<38da0f3eb26c932e55b3f6b7390fcb5f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceMembershipInvitationDesktopPreviewQuery$variables = {
  token: string;
};
export type workspaceMembershipInvitationDesktopPreviewQuery$data = {
  readonly workspaceMembershipInvitationPreview: {
    readonly invitation: {
      readonly businessName: string;
      readonly expiresAt: string | null | undefined;
      readonly maskedInvitedEmail: string | null | undefined;
      readonly mode: string;
    } | null | undefined;
    readonly viewerEmail: string | null | undefined;
  };
};
export type workspaceMembershipInvitationDesktopPreviewQuery = {
  response: workspaceMembershipInvitationDesktopPreviewQuery$data;
  variables: workspaceMembershipInvitationDesktopPreviewQuery$variables;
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
    "concreteType": "MembershipInvitationPreviewAnswer",
    "kind": "LinkedField",
    "name": "workspaceMembershipInvitationPreview",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "MembershipInvitationPreview",
        "kind": "LinkedField",
        "name": "invitation",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "mode",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "maskedInvitedEmail",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "businessName",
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerEmail",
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
    "name": "workspaceMembershipInvitationDesktopPreviewQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workspaceMembershipInvitationDesktopPreviewQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b580345038557d2a295c68dd1268fdcf",
    "id": null,
    "metadata": {},
    "name": "workspaceMembershipInvitationDesktopPreviewQuery",
    "operationKind": "query",
    "text": "query workspaceMembershipInvitationDesktopPreviewQuery(\n  $token: String!\n) {\n  workspaceMembershipInvitationPreview(token: $token) {\n    invitation {\n      mode\n      maskedInvitedEmail\n      businessName\n      expiresAt\n    }\n    viewerEmail\n  }\n}\n"
  }
};
})();

(node as any).hash = "7771671617d1ed72267b276fce6c6d8e";

export default node;
