/**
 * @generated SignedSource<<4226d369adba7ed8f4306fa699697529>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CtaAction = "ACKNOWLEDGE" | "%future added value";
export type workspaceNavigatorSidebarAcknowledgeCtaMutation$variables = {
  action: CtaAction;
  id: string;
};
export type workspaceNavigatorSidebarAcknowledgeCtaMutation$data = {
  readonly acknowledgeCta: boolean | null | undefined;
};
export type workspaceNavigatorSidebarAcknowledgeCtaMutation = {
  response: workspaceNavigatorSidebarAcknowledgeCtaMutation$data;
  variables: workspaceNavigatorSidebarAcknowledgeCtaMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "action"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "action",
        "variableName": "action"
      },
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "kind": "ScalarField",
    "name": "acknowledgeCta",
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
    "name": "workspaceNavigatorSidebarAcknowledgeCtaMutation",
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
    "name": "workspaceNavigatorSidebarAcknowledgeCtaMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "96ee6fe61ee09cf37e5aa60615426447",
    "id": null,
    "metadata": {},
    "name": "workspaceNavigatorSidebarAcknowledgeCtaMutation",
    "operationKind": "mutation",
    "text": "mutation workspaceNavigatorSidebarAcknowledgeCtaMutation(\n  $id: ID!\n  $action: CtaAction!\n) {\n  acknowledgeCta(id: $id, action: $action)\n}\n"
  }
};
})();

(node as any).hash = "1ac09d2e325bfff5632d57ba6601e4d7";

export default node;
