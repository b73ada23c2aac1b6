/**
 * @generated SignedSource<<6d9631c15bad6da99042dec347499f37>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useWorkspaceNeedsYouMarkAttentionReadMutation$variables = {
  ctaIds: ReadonlyArray<string>;
};
export type useWorkspaceNeedsYouMarkAttentionReadMutation$data = {
  readonly markNeedsYouAttentionRead: number;
};
export type useWorkspaceNeedsYouMarkAttentionReadMutation = {
  response: useWorkspaceNeedsYouMarkAttentionReadMutation$data;
  variables: useWorkspaceNeedsYouMarkAttentionReadMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "ctaIds"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "ctaIds",
        "variableName": "ctaIds"
      }
    ],
    "kind": "ScalarField",
    "name": "markNeedsYouAttentionRead",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useWorkspaceNeedsYouMarkAttentionReadMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useWorkspaceNeedsYouMarkAttentionReadMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b9dda6b7f8e1061772148b7f097c0dc1",
    "id": null,
    "metadata": {},
    "name": "useWorkspaceNeedsYouMarkAttentionReadMutation",
    "operationKind": "mutation",
    "text": "mutation useWorkspaceNeedsYouMarkAttentionReadMutation(\n  $ctaIds: [ID!]!\n) {\n  markNeedsYouAttentionRead(ctaIds: $ctaIds)\n}\n"
  }
};
})();

(node as any).hash = "d473b0aa22e6ffc195b210d00f359c01";

export default node;
