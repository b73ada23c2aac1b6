/**
 * @generated SignedSource<<67ae99d13a5c731003f56ea9c1ba72cd>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerSetupIntentMintLinkCodeMutation$variables = {
  intentId: string;
};
export type useViewerSetupIntentMintLinkCodeMutation$data = {
  readonly mintViewerSetupIntentLinkCode: {
    readonly code: string;
    readonly expiresAt: string;
  };
};
export type useViewerSetupIntentMintLinkCodeMutation = {
  response: useViewerSetupIntentMintLinkCodeMutation$data;
  variables: useViewerSetupIntentMintLinkCodeMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "intentId"
  }
],
v1 = [
  {
    "kind": "ClientExtension",
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "intentId",
            "variableName": "intentId"
          }
        ],
        "concreteType": "SetupIntentLinkCode",
        "kind": "LinkedField",
        "name": "mintViewerSetupIntentLinkCode",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "code",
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
    ]
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useViewerSetupIntentMintLinkCodeMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useViewerSetupIntentMintLinkCodeMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "a7eda1035c3261a41e109a538768e8fa",
    "id": null,
    "metadata": {},
    "name": "useViewerSetupIntentMintLinkCodeMutation",
    "operationKind": "mutation",
    "text": null
  }
};
})();

(node as any).hash = "ed208ba5ed3b05d50f10b6ca7e2218d8";

export default node;
