/**
 * @generated SignedSource<<4b1b858b2d3b691da67fd31c58f17d6a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type desktopAccountSignupAvailabilityQuery$variables = {
  workspace: string;
};
export type desktopAccountSignupAvailabilityQuery$data = {
  readonly signupWorkspaceAvailability: {
    readonly available: boolean;
    readonly reason: string | null | undefined;
    readonly workspace: string;
  };
};
export type desktopAccountSignupAvailabilityQuery = {
  response: desktopAccountSignupAvailabilityQuery$data;
  variables: desktopAccountSignupAvailabilityQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "workspace"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "workspace",
        "variableName": "workspace"
      }
    ],
    "concreteType": "SignupWorkspaceAvailability",
    "kind": "LinkedField",
    "name": "signupWorkspaceAvailability",
    "plural": false,
    "selections": [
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
        "name": "available",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "reason",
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
    "name": "desktopAccountSignupAvailabilityQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "desktopAccountSignupAvailabilityQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "4e6f9be77aa3b79d08b011db687dd3aa",
    "id": null,
    "metadata": {},
    "name": "desktopAccountSignupAvailabilityQuery",
    "operationKind": "query",
    "text": "query desktopAccountSignupAvailabilityQuery(\n  $workspace: String!\n) {\n  signupWorkspaceAvailability(workspace: $workspace) {\n    workspace\n    available\n    reason\n  }\n}\n"
  }
};
})();

(node as any).hash = "915f25b38cae3ac7902f0ac96deb3db5";

export default node;
