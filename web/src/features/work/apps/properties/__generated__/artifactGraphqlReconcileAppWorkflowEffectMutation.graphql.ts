/**
 * @generated SignedSource<<e51f4045898f20ddffc3da5facfabc11>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlReconcileAppWorkflowEffectMutation$variables = {
  appId: string;
  effectId: string;
  outcome: string;
};
export type artifactGraphqlReconcileAppWorkflowEffectMutation$data = {
  readonly reconcileAppWorkflowEffect: {
    readonly id: string;
    readonly properties: {
      readonly revision: number;
    } | null | undefined;
  };
};
export type artifactGraphqlReconcileAppWorkflowEffectMutation = {
  response: artifactGraphqlReconcileAppWorkflowEffectMutation$data;
  variables: artifactGraphqlReconcileAppWorkflowEffectMutation$variables;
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
    "name": "effectId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "outcome"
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
        "name": "effectId",
        "variableName": "effectId"
      },
      {
        "kind": "Variable",
        "name": "outcome",
        "variableName": "outcome"
      }
    ],
    "concreteType": "App",
    "kind": "LinkedField",
    "name": "reconcileAppWorkflowEffect",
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
    "name": "artifactGraphqlReconcileAppWorkflowEffectMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlReconcileAppWorkflowEffectMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "f71a0ad17749cd2230700a01e241351b",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlReconcileAppWorkflowEffectMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlReconcileAppWorkflowEffectMutation(\n  $appId: ID!\n  $effectId: ID!\n  $outcome: String!\n) {\n  reconcileAppWorkflowEffect(appId: $appId, effectId: $effectId, outcome: $outcome) {\n    id\n    properties {\n      revision\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "9a43ad82f6952be4b991e8e19f58f16e";

export default node;
