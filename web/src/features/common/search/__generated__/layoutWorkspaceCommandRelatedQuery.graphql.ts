/**
 * @generated SignedSource<<175c28bfdb83d730e61b3eab80d12b2e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutWorkspaceCommandRelatedQuery$variables = {
  accountId: string;
  first: number;
  query: string;
};
export type layoutWorkspaceCommandRelatedQuery$data = {
  readonly commandPaletteRelated: ReadonlyArray<{
    readonly artifactId: string;
    readonly artifactType: string;
    readonly id: string;
    readonly tarvelName: string | null | undefined;
    readonly title: string;
    readonly todoListId: string | null | undefined;
  }>;
};
export type layoutWorkspaceCommandRelatedQuery = {
  response: layoutWorkspaceCommandRelatedQuery$data;
  variables: layoutWorkspaceCommandRelatedQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "accountId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "query"
},
v3 = [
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
        "name": "first",
        "variableName": "first"
      },
      {
        "kind": "Variable",
        "name": "query",
        "variableName": "query"
      }
    ],
    "concreteType": "CommandPaletteRelatedItem",
    "kind": "LinkedField",
    "name": "commandPaletteRelated",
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
        "name": "artifactId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "todoListId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "artifactType",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "title",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelName",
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
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "layoutWorkspaceCommandRelatedQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "layoutWorkspaceCommandRelatedQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "b787da83a75c0aacb6f316c9da727807",
    "id": null,
    "metadata": {},
    "name": "layoutWorkspaceCommandRelatedQuery",
    "operationKind": "query",
    "text": "query layoutWorkspaceCommandRelatedQuery(\n  $accountId: ID!\n  $query: String!\n  $first: Int!\n) {\n  commandPaletteRelated(accountId: $accountId, query: $query, first: $first) {\n    id\n    artifactId\n    todoListId\n    artifactType\n    title\n    tarvelName\n  }\n}\n"
  }
};
})();

(node as any).hash = "bbd1f8f51ee46e32a922caca1e7df976";

export default node;
