/**
 * @generated SignedSource<<66f6a35cc612e405bbe7383cc4392f98>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type slackLinkReplacementSourceDesktopQuery$variables = {
  token: string;
};
export type slackLinkReplacementSourceDesktopQuery$data = {
  readonly slackLinkReplacementSource: {
    readonly currentSlackName: string;
    readonly newSlackName: string;
    readonly teamName: string;
  } | null | undefined;
};
export type slackLinkReplacementSourceDesktopQuery = {
  response: slackLinkReplacementSourceDesktopQuery$data;
  variables: slackLinkReplacementSourceDesktopQuery$variables;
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
    "concreteType": "SlackLinkReplacementSource",
    "kind": "LinkedField",
    "name": "slackLinkReplacementSource",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "currentSlackName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "newSlackName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "teamName",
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
    "name": "slackLinkReplacementSourceDesktopQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "slackLinkReplacementSourceDesktopQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "093b6124e96c2cfacd939d1e5c817086",
    "id": null,
    "metadata": {},
    "name": "slackLinkReplacementSourceDesktopQuery",
    "operationKind": "query",
    "text": "query slackLinkReplacementSourceDesktopQuery(\n  $token: String!\n) {\n  slackLinkReplacementSource(token: $token) {\n    currentSlackName\n    newSlackName\n    teamName\n  }\n}\n"
  }
};
})();

(node as any).hash = "0cc36acaba6ce20781e88f227eab7b59";

export default node;
