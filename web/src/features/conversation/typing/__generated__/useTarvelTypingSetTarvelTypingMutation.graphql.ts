/**
 * @generated SignedSource<<837d9384e659a1efdcabc0d036d4c755>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelTypingSetTarvelTypingMutation$variables = {
  isTyping: boolean;
  tarvelId: string;
  threadRootMessageId?: string | null | undefined;
};
export type useTarvelTypingSetTarvelTypingMutation$data = {
  readonly setTarvelTyping: boolean | null | undefined;
};
export type useTarvelTypingSetTarvelTypingMutation = {
  response: useTarvelTypingSetTarvelTypingMutation$data;
  variables: useTarvelTypingSetTarvelTypingMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isTyping"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "threadRootMessageId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "isTyping",
        "variableName": "isTyping"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      },
      {
        "kind": "Variable",
        "name": "threadRootMessageId",
        "variableName": "threadRootMessageId"
      }
    ],
    "kind": "ScalarField",
    "name": "setTarvelTyping",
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
    "name": "useTarvelTypingSetTarvelTypingMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useTarvelTypingSetTarvelTypingMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "bc01dd14ee96584a7b3ed269f04560c2",
    "id": null,
    "metadata": {},
    "name": "useTarvelTypingSetTarvelTypingMutation",
    "operationKind": "mutation",
    "text": "mutation useTarvelTypingSetTarvelTypingMutation(\n  $tarvelId: ID!\n  $isTyping: Boolean!\n  $threadRootMessageId: ID\n) {\n  setTarvelTyping(tarvelId: $tarvelId, isTyping: $isTyping, threadRootMessageId: $threadRootMessageId)\n}\n"
  }
};
})();

(node as any).hash = "b1ac974f2931353ab8e0bfaadb316442";

export default node;
