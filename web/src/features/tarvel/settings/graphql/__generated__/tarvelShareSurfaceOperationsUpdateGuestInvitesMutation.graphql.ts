/**
 * @generated SignedSource<<b048dd222f3f2d89ec74a4411d14e98c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelShareSurfaceOperationsUpdateGuestInvitesMutation$variables = {
  guestsMayInvite: boolean;
  tarvelId: string;
};
export type tarvelShareSurfaceOperationsUpdateGuestInvitesMutation$data = {
  readonly updateTarvelGuestInvites: {
    readonly guestsMayInvite: boolean;
    readonly tarvelId: string;
  } | null | undefined;
};
export type tarvelShareSurfaceOperationsUpdateGuestInvitesMutation = {
  response: tarvelShareSurfaceOperationsUpdateGuestInvitesMutation$data;
  variables: tarvelShareSurfaceOperationsUpdateGuestInvitesMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "guestsMayInvite"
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
        "name": "guestsMayInvite",
        "variableName": "guestsMayInvite"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelShareSurface",
    "kind": "LinkedField",
    "name": "updateTarvelGuestInvites",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "guestsMayInvite",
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
    "name": "tarvelShareSurfaceOperationsUpdateGuestInvitesMutation",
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
    "name": "tarvelShareSurfaceOperationsUpdateGuestInvitesMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "4c5f1edf6134ade0acd0347fb006cfe4",
    "id": null,
    "metadata": {},
    "name": "tarvelShareSurfaceOperationsUpdateGuestInvitesMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelShareSurfaceOperationsUpdateGuestInvitesMutation(\n  $tarvelId: ID!\n  $guestsMayInvite: Boolean!\n) {\n  updateTarvelGuestInvites(tarvelId: $tarvelId, guestsMayInvite: $guestsMayInvite) {\n    tarvelId\n    guestsMayInvite\n  }\n}\n"
  }
};
})();

(node as any).hash = "c79c4fa4a55ee9053844fba1a2295326";

export default node;
