/**
 * @generated SignedSource<<41e4291ff91a214ed8b259b5632aa291>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type connectAcceptDesktopDeclineMutation$variables = {
  token: string;
};
export type connectAcceptDesktopDeclineMutation$data = {
  readonly declineTarvelShareInvitation: boolean;
};
export type connectAcceptDesktopDeclineMutation = {
  response: connectAcceptDesktopDeclineMutation$data;
  variables: connectAcceptDesktopDeclineMutation$variables;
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
    "kind": "ScalarField",
    "name": "declineTarvelShareInvitation",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "connectAcceptDesktopDeclineMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "connectAcceptDesktopDeclineMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "8b4d3e46ae87aab648b5c99f09d59e7e",
    "id": null,
    "metadata": {},
    "name": "connectAcceptDesktopDeclineMutation",
    "operationKind": "mutation",
    "text": "mutation connectAcceptDesktopDeclineMutation(\n  $token: String!\n) {\n  declineTarvelShareInvitation(token: $token)\n}\n"
  }
};
})();

(node as any).hash = "5b5d44adcad85319124c6d86ca3b61dc";

export default node;
