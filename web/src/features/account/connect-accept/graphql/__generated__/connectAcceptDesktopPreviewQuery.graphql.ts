/**
 * @generated SignedSource<<152b117a0173e403ca10ab1e875a5d1c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type connectAcceptDesktopPreviewQuery$variables = {
  token: string;
};
export type connectAcceptDesktopPreviewQuery$data = {
  readonly tarvelShareInvitation: {
    readonly expiresAt: string;
    readonly hostWorkspace: {
      readonly accountId: string;
      readonly businessName: string | null | undefined;
      readonly logoUrl: string | null | undefined;
      readonly workspace: string;
    } | null | undefined;
    readonly inviteeEmailMasked: string | null | undefined;
    readonly inviterDisplayName: string | null | undefined;
    readonly note: string | null | undefined;
    readonly tarvelName: string | null | undefined;
    readonly wouldCollideWithOwnedTarvel: boolean | null | undefined;
  } | null | undefined;
};
export type connectAcceptDesktopPreviewQuery = {
  response: connectAcceptDesktopPreviewQuery$data;
  variables: connectAcceptDesktopPreviewQuery$variables;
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
    "kind": "Variable",
    "name": "token",
    "variableName": "token"
  }
],
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelName",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "concreteType": "TarvelShareWorkspace",
  "kind": "LinkedField",
  "name": "hostWorkspace",
  "plural": false,
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "accountId",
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
      "name": "businessName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "logoUrl",
      "storageKey": null
    }
  ],
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "inviterDisplayName",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "note",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "expiresAt",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "inviteeEmailMasked",
  "storageKey": null
},
v8 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "wouldCollideWithOwnedTarvel",
  "storageKey": null
};
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "connectAcceptDesktopPreviewQuery",
    "selections": [
      {
        "alias": null,
        "args": (v1/*:: as any*/),
        "concreteType": "TarvelShareInvitation",
        "kind": "LinkedField",
        "name": "tarvelShareInvitation",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
          (v3/*:: as any*/),
          (v4/*:: as any*/),
          (v5/*:: as any*/),
          (v6/*:: as any*/),
          (v7/*:: as any*/),
          (v8/*:: as any*/)
        ],
        "storageKey": null
      }
    ],
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "connectAcceptDesktopPreviewQuery",
    "selections": [
      {
        "alias": null,
        "args": (v1/*:: as any*/),
        "concreteType": "TarvelShareInvitation",
        "kind": "LinkedField",
        "name": "tarvelShareInvitation",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
          (v3/*:: as any*/),
          (v4/*:: as any*/),
          (v5/*:: as any*/),
          (v6/*:: as any*/),
          (v7/*:: as any*/),
          (v8/*:: as any*/),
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
    ]
  },
  "params": {
    "cacheID": "4ff08d8e4ccd44dea7acd3f140d33b02",
    "id": null,
    "metadata": {},
    "name": "connectAcceptDesktopPreviewQuery",
    "operationKind": "query",
    "text": "query connectAcceptDesktopPreviewQuery(\n  $token: String!\n) {\n  tarvelShareInvitation(token: $token) {\n    tarvelName\n    hostWorkspace {\n      accountId\n      workspace\n      businessName\n      logoUrl\n    }\n    inviterDisplayName\n    note\n    expiresAt\n    inviteeEmailMasked\n    wouldCollideWithOwnedTarvel\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "814c4051cfc7c7c6d581983e91f0c370";

export default node;
