/**
 * @generated SignedSource<<9fba9c3b42050a227e091f6f19ea0379>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useWorkspaceNeedsYouObjectFeedQuery$variables = {
  objectId: string;
  tarvelId: string;
};
export type useWorkspaceNeedsYouObjectFeedQuery$data = {
  readonly needsYouObjectActivity: ReadonlyArray<{
    readonly actorName: string | null | undefined;
    readonly id: string;
    readonly occurredAt: string;
    readonly summary: string;
  }>;
};
export type useWorkspaceNeedsYouObjectFeedQuery = {
  response: useWorkspaceNeedsYouObjectFeedQuery$data;
  variables: useWorkspaceNeedsYouObjectFeedQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "objectId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "objectId",
        "variableName": "objectId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "ObjectActivityEntry",
    "kind": "LinkedField",
    "name": "needsYouObjectActivity",
    "plural": true,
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
        "name": "occurredAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "actorName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "summary",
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
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useWorkspaceNeedsYouObjectFeedQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useWorkspaceNeedsYouObjectFeedQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "c6ce07314d3a6727b28b61af0378de2e",
    "id": null,
    "metadata": {},
    "name": "useWorkspaceNeedsYouObjectFeedQuery",
    "operationKind": "query",
    "text": "query useWorkspaceNeedsYouObjectFeedQuery(\n  $tarvelId: ID!\n  $objectId: ID!\n) {\n  needsYouObjectActivity(tarvelId: $tarvelId, objectId: $objectId) {\n    id\n    occurredAt\n    actorName\n    summary\n  }\n}\n"
  }
};
})();

(node as any).hash = "9b6892859ce96f3bc9ba888e3b8bc7e8";

export default node;
