/**
 * @generated SignedSource<<dab7da7e5fa0235b1c6239cf1fa94cd1>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlUpdateAppSharingMutation$variables = {
  appId: string;
  audience: string;
  expectedRevision: number;
};
export type artifactGraphqlUpdateAppSharingMutation$data = {
  readonly updateAppSharing: {
    readonly id: string;
    readonly properties: {
      readonly revision: number;
    } | null | undefined;
  };
};
export type artifactGraphqlUpdateAppSharingMutation = {
  response: artifactGraphqlUpdateAppSharingMutation$data;
  variables: artifactGraphqlUpdateAppSharingMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "appId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "audience"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedRevision"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "appId",
        "variableName": "appId"
      },
      {
        "kind": "Variable",
        "name": "audience",
        "variableName": "audience"
      },
      {
        "kind": "Variable",
        "name": "expectedRevision",
        "variableName": "expectedRevision"
      }
    ],
    "concreteType": "App",
    "kind": "LinkedField",
    "name": "updateAppSharing",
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
        "concreteType": "AppProperties",
        "kind": "LinkedField",
        "name": "properties",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "revision",
            "storageKey": null
          }
        ],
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
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlUpdateAppSharingMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlUpdateAppSharingMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "0233eae6282280c83c7b8cf0a8308f04",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlUpdateAppSharingMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlUpdateAppSharingMutation(\n  $appId: ID!\n  $expectedRevision: Int!\n  $audience: String!\n) {\n  updateAppSharing(appId: $appId, expectedRevision: $expectedRevision, audience: $audience) {\n    id\n    properties {\n      revision\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "85791a9611bf25a82d2c2bbb77cd50c6";

export default node;
