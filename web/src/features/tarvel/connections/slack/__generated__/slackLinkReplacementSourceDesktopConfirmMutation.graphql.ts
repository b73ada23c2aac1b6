/**
 * @generated SignedSource<<64daa5a17bbba263da690956adf865da>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type slackLinkReplacementSourceDesktopConfirmMutation$variables = {
  token: string;
};
export type slackLinkReplacementSourceDesktopConfirmMutation$data = {
  readonly confirmSlackLinkReplacement: {
    readonly status: string;
  };
};
export type slackLinkReplacementSourceDesktopConfirmMutation = {
  response: slackLinkReplacementSourceDesktopConfirmMutation$data;
  variables: slackLinkReplacementSourceDesktopConfirmMutation$variables;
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
    "concreteType": "SlackLinkReplacementResult",
    "kind": "LinkedField",
    "name": "confirmSlackLinkReplacement",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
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
    "name": "slackLinkReplacementSourceDesktopConfirmMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "slackLinkReplacementSourceDesktopConfirmMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5d58803b8a8790a50a11218a1ef4bac5",
    "id": null,
    "metadata": {},
    "name": "slackLinkReplacementSourceDesktopConfirmMutation",
    "operationKind": "mutation",
    "text": "mutation slackLinkReplacementSourceDesktopConfirmMutation(\n  $token: String!\n) {\n  confirmSlackLinkReplacement(token: $token) {\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "20f1f029b8f0e81a8f4d655c52dbd400";

export default node;
