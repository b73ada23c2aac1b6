/**
 * @generated SignedSource<<5a063b870f6f1068804da6a644a1f230>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlApproveAppExternalAccessMutation$variables = {
  appId: string;
  recipientId: string;
};
export type artifactGraphqlApproveAppExternalAccessMutation$data = {
  readonly approveAppExternalAccess: {
    readonly id: string;
    readonly properties: {
      readonly revision: number;
    } | null | undefined;
  };
};
export type artifactGraphqlApproveAppExternalAccessMutation = {
  response: artifactGraphqlApproveAppExternalAccessMutation$data;
  variables: artifactGraphqlApproveAppExternalAccessMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "appId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "recipientId"
  }
],
v1 = [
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
        "name": "recipientId",
        "variableName": "recipientId"
      }
    ],
    "concreteType": "App",
    "kind": "LinkedField",
    "name": "approveAppExternalAccess",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlApproveAppExternalAccessMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlApproveAppExternalAccessMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "43dee667f7b8025246fe13af8795fd27",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlApproveAppExternalAccessMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlApproveAppExternalAccessMutation(\n  $appId: ID!\n  $recipientId: ID!\n) {\n  approveAppExternalAccess(appId: $appId, recipientId: $recipientId) {\n    id\n    properties {\n      revision\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "a24f0f1b14a117b163a35daf45d34dfa";

export default node;
