/**
 * @generated SignedSource<<77835e0a9d5da61d7ded0c609ac091d7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlSetAppExternalAccessMutation$variables = {
  appId: string;
  enabled: boolean;
  expectedRevision: number;
  generalAccess?: string | null | undefined;
};
export type artifactGraphqlSetAppExternalAccessMutation$data = {
  readonly setAppExternalAccess: {
    readonly id: string;
    readonly properties: {
      readonly revision: number;
    } | null | undefined;
  };
};
export type artifactGraphqlSetAppExternalAccessMutation = {
  response: artifactGraphqlSetAppExternalAccessMutation$data;
  variables: artifactGraphqlSetAppExternalAccessMutation$variables;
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
  "name": "enabled"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedRevision"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "generalAccess"
},
v4 = [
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
        "name": "enabled",
        "variableName": "enabled"
      },
      {
        "kind": "Variable",
        "name": "expectedRevision",
        "variableName": "expectedRevision"
      },
      {
        "kind": "Variable",
        "name": "generalAccess",
        "variableName": "generalAccess"
      }
    ],
    "concreteType": "App",
    "kind": "LinkedField",
    "name": "setAppExternalAccess",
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
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlSetAppExternalAccessMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlSetAppExternalAccessMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "8b5bbec5a5fae41f24ba6df285259632",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlSetAppExternalAccessMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlSetAppExternalAccessMutation(\n  $appId: ID!\n  $expectedRevision: Int!\n  $enabled: Boolean!\n  $generalAccess: String\n) {\n  setAppExternalAccess(appId: $appId, expectedRevision: $expectedRevision, enabled: $enabled, generalAccess: $generalAccess) {\n    id\n    properties {\n      revision\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "013034e4b44fcdd62a664c7f9f11e95b";

export default node;
