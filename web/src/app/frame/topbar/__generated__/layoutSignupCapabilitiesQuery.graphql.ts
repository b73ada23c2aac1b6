/**
 * @generated SignedSource<<41e2283b8bf63fc4e033c9792b0187b7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutSignupCapabilitiesQuery$variables = Record<PropertyKey, never>;
export type layoutSignupCapabilitiesQuery$data = {
  readonly signupCapabilities: {
    readonly canPromotePersonalAccount: boolean;
  };
};
export type layoutSignupCapabilitiesQuery = {
  response: layoutSignupCapabilitiesQuery$data;
  variables: layoutSignupCapabilitiesQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "SignupCapabilities",
    "kind": "LinkedField",
    "name": "signupCapabilities",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "canPromotePersonalAccount",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "layoutSignupCapabilitiesQuery",
    "selections": (v0/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "layoutSignupCapabilitiesQuery",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "ef69365c61637a3851ca25c977d6f83a",
    "id": null,
    "metadata": {},
    "name": "layoutSignupCapabilitiesQuery",
    "operationKind": "query",
    "text": "query layoutSignupCapabilitiesQuery {\n  signupCapabilities {\n    canPromotePersonalAccount\n  }\n}\n"
  }
};
})();

(node as any).hash = "1f751a62a610318a12c95ce1d83aa589";

export default node;
