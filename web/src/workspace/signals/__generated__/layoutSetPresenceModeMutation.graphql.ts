/**
 * @generated SignedSource<<443923c156c88c2eb64fbf2a572157ed>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutSetPresenceModeMutation$variables = {
  mode: string;
};
export type layoutSetPresenceModeMutation$data = {
  readonly setPresenceMode: {
    readonly presenceMode: string;
  } | null | undefined;
};
export type layoutSetPresenceModeMutation = {
  response: layoutSetPresenceModeMutation$data;
  variables: layoutSetPresenceModeMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "mode"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "mode",
        "variableName": "mode"
      }
    ],
    "concreteType": "PresenceModeChange",
    "kind": "LinkedField",
    "name": "setPresenceMode",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "presenceMode",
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
    "name": "layoutSetPresenceModeMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "layoutSetPresenceModeMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5827c3d8a0904f0927e587ed815420ba",
    "id": null,
    "metadata": {},
    "name": "layoutSetPresenceModeMutation",
    "operationKind": "mutation",
    "text": "mutation layoutSetPresenceModeMutation(\n  $mode: String!\n) {\n  setPresenceMode(mode: $mode) {\n    presenceMode\n  }\n}\n"
  }
};
})();

(node as any).hash = "1e40f9a9c908f2cdc0615df9abb6939e";

export default node;
