/**
 * @generated SignedSource<<dd145192ea4793af35a72cef2dc0f02c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type SetWorkstreamPlanInput = {
  planContent: string;
  workstreamId: string;
};
export type workstreamIndexSetWorkstreamPlanMutation$variables = {
  input: SetWorkstreamPlanInput;
};
export type workstreamIndexSetWorkstreamPlanMutation$data = {
  readonly setWorkstreamPlan: {
    readonly id: string;
    readonly planContent: string | null | undefined;
  } | null | undefined;
};
export type workstreamIndexSetWorkstreamPlanMutation = {
  response: workstreamIndexSetWorkstreamPlanMutation$data;
  variables: workstreamIndexSetWorkstreamPlanMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "Workstream",
    "kind": "LinkedField",
    "name": "setWorkstreamPlan",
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
        "name": "planContent",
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
    "name": "workstreamIndexSetWorkstreamPlanMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexSetWorkstreamPlanMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "1e8a28fd5448bc74ccb2ee5c97509200",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexSetWorkstreamPlanMutation",
    "operationKind": "mutation",
    "text": "mutation workstreamIndexSetWorkstreamPlanMutation(\n  $input: SetWorkstreamPlanInput!\n) {\n  setWorkstreamPlan(input: $input) {\n    id\n    planContent\n  }\n}\n"
  }
};
})();

(node as any).hash = "e46ec75cb172f95a00030cd82d734223";

export default node;
