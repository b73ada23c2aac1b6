/**
 * @generated SignedSource<<800cd5d74b8f88a1e3c94b550b8bfcbc>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workstreamIndexMarkActivityReadMutation$variables = {
  sourceId: string;
};
export type workstreamIndexMarkActivityReadMutation$data = {
  readonly markActivityRead: boolean | null | undefined;
};
export type workstreamIndexMarkActivityReadMutation = {
  response: workstreamIndexMarkActivityReadMutation$data;
  variables: workstreamIndexMarkActivityReadMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "sourceId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Literal",
        "name": "activityType",
        "value": "workstream"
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "workstreamIndexMarkActivityReadMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexMarkActivityReadMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c526b02eaa0db6889a50bec7f16418e1",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexMarkActivityReadMutation",
    "operationKind": "mutation",
    "text": "mutation workstreamIndexMarkActivityReadMutation(\n  $sourceId: ID!\n) {\n  markActivityRead(sourceId: $sourceId, activityType: \"workstream\")\n}\n"
  }
};
})();

(node as any).hash = "0cff0bfae84bb062dd16c35e0ef8b32c";

export default node;
