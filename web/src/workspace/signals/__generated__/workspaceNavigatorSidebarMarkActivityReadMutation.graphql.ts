/**
 * @generated SignedSource<<5d8faa0eb21d3ddd296c8b1a799df07b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceNavigatorSidebarMarkActivityReadMutation$variables = {
  activityType?: string | null | undefined;
  sourceId: string;
};
export type workspaceNavigatorSidebarMarkActivityReadMutation$data = {
  readonly markActivityRead: boolean | null | undefined;
};
export type workspaceNavigatorSidebarMarkActivityReadMutation = {
  response: workspaceNavigatorSidebarMarkActivityReadMutation$data;
  variables: workspaceNavigatorSidebarMarkActivityReadMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "activityType"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "sourceId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "activityType",
        "variableName": "activityType"
      },
      {
        "kind": "Variable",
        "name": "sourceId",
        "variableName": "sourceId"
      }
    ],
    "kind": "ScalarField",
    "name": "markActivityRead",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "workspaceNavigatorSidebarMarkActivityReadMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "workspaceNavigatorSidebarMarkActivityReadMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "fdb4ec242439d4cc6c51c12e139b09eb",
    "id": null,
    "metadata": {},
    "name": "workspaceNavigatorSidebarMarkActivityReadMutation",
    "operationKind": "mutation",
    "text": "mutation workspaceNavigatorSidebarMarkActivityReadMutation(\n  $sourceId: ID!\n  $activityType: String\n) {\n  markActivityRead(sourceId: $sourceId, activityType: $activityType)\n}\n"
  }
};
})();

(node as any).hash = "9163ec74584fe6cfc27116a4998371c6";

export default node;
