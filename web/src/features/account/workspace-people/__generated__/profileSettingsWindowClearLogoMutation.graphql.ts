/**
 * @generated SignedSource<<a554bda7188ae726d05b1a776e53127a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type profileSettingsWindowClearLogoMutation$variables = Record<PropertyKey, never>;
export type profileSettingsWindowClearLogoMutation$data = {
  readonly clearAccountLogo: {
    readonly id: string;
    readonly logoUrl: string | null | undefined;
  } | null | undefined;
};
export type profileSettingsWindowClearLogoMutation = {
  response: profileSettingsWindowClearLogoMutation$data;
  variables: profileSettingsWindowClearLogoMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "Account",
    "kind": "LinkedField",
    "name": "clearAccountLogo",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "logoUrl",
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
    "name": "profileSettingsWindowClearLogoMutation",
    "selections": (v0/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "profileSettingsWindowClearLogoMutation",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "8b6ab94c4eae038444601e73de453c9a",
    "id": null,
    "metadata": {},
    "name": "profileSettingsWindowClearLogoMutation",
    "operationKind": "mutation",
    "text": "mutation profileSettingsWindowClearLogoMutation {\n  clearAccountLogo {\n    id\n    logoUrl\n  }\n}\n"
  }
};
})();

(node as any).hash = "5e7856ca4b20b1efdfbe34e8cff77670";

export default node;
