/**
 * @generated SignedSource<<29d3fd3888d31fb27195162dd2ae2d12>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation$variables = {
  tarvelId: string;
};
export type tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation$data = {
  readonly leaveTarvelAsWorkspace: boolean;
};
export type tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation = {
  response: tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation$data;
  variables: tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "kind": "ScalarField",
    "name": "leaveTarvelAsWorkspace",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d52e432b0d92d676c9eb69392922baa7",
    "id": null,
    "metadata": {},
    "name": "tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation(\n  $tarvelId: ID!\n) {\n  leaveTarvelAsWorkspace(tarvelId: $tarvelId)\n}\n"
  }
};
})();

(node as any).hash = "b0b2b65c743757a302b723bb743034d3";

export default node;
