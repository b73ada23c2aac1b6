/**
 * @generated SignedSource<<663179ee118211b7458dfe71856e2105>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelShareSurfaceOperationsCopyLinkMutation$variables = {
  acknowledgeSlackSharing?: boolean | null | undefined;
  invitationId?: string | null | undefined;
  tarvelId: string;
};
export type tarvelShareSurfaceOperationsCopyLinkMutation$data = {
  readonly copyTarvelShareLink: {
    readonly expiresAt: string;
    readonly invitationId: string;
    readonly url: string;
  } | null | undefined;
};
export type tarvelShareSurfaceOperationsCopyLinkMutation = {
  response: tarvelShareSurfaceOperationsCopyLinkMutation$data;
  variables: tarvelShareSurfaceOperationsCopyLinkMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "acknowledgeSlackSharing"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "invitationId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "acknowledgeSlackSharing",
        "variableName": "acknowledgeSlackSharing"
      },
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
    "concreteType": "TarvelShareLink",
    "kind": "LinkedField",
    "name": "copyTarvelShareLink",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "invitationId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "url",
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
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelShareSurfaceOperationsCopyLinkMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelShareSurfaceOperationsCopyLinkMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "a9ac80ef6a27c16af73c50406a52baa3",
    "id": null,
    "metadata": {},
    "name": "tarvelShareSurfaceOperationsCopyLinkMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelShareSurfaceOperationsCopyLinkMutation(\n  $tarvelId: ID!\n  $invitationId: ID\n  $acknowledgeSlackSharing: Boolean\n) {\n  copyTarvelShareLink(tarvelId: $tarvelId, invitationId: $invitationId, acknowledgeSlackSharing: $acknowledgeSlackSharing) {\n    invitationId\n    url\n    expiresAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "25a32da3ebb8b246c3f5c19a898a3d8d";

export default node;
