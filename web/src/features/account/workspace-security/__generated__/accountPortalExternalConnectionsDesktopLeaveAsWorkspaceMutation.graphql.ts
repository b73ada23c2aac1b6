/**
 * @generated SignedSource<<ff40589941b430918e52d88aeb8f1527>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation$variables = {
  accountId: string;
  tarvelId: string;
};
export type accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation$data = {
  readonly leaveSharedTarvelAsWorkspace: boolean;
};
export type accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation = {
  response: accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation$data;
  variables: accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  },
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
        "name": "accountId",
        "variableName": "accountId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "kind": "ScalarField",
    "name": "leaveSharedTarvelAsWorkspace",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b910f15775d22443e1c19ae774001721",
    "id": null,
    "metadata": {},
    "name": "accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation",
    "operationKind": "mutation",
    "text": "mutation accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation(\n  $accountId: ID!\n  $tarvelId: ID!\n) {\n  leaveSharedTarvelAsWorkspace(accountId: $accountId, tarvelId: $tarvelId)\n}\n"
  }
};
})();

(node as any).hash = "a6fc27a265e0fb60eebc5ae50f53926e";

export default node;
