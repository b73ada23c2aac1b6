/**
 * @generated SignedSource<<fc450f6d65f34a9ac49bc31a2572213c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useWorkspaceSwitcherWorkspacesQuery$variables = Record<PropertyKey, never>;
export type useWorkspaceSwitcherWorkspacesQuery$data = {
  readonly switchableWorkspaces: ReadonlyArray<{
    readonly accountId: string;
    readonly businessName: string | null | undefined;
    readonly isCurrent: boolean;
    readonly kind: string;
    readonly logoUrl: string | null | undefined;
    readonly workspace: string;
  }>;
};
export type useWorkspaceSwitcherWorkspacesQuery = {
  response: useWorkspaceSwitcherWorkspacesQuery$data;
  variables: useWorkspaceSwitcherWorkspacesQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "SwitchableWorkspace",
    "kind": "LinkedField",
    "name": "switchableWorkspaces",
    "plural": true,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "accountId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "kind",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "workspace",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "businessName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "logoUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isCurrent",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "useWorkspaceSwitcherWorkspacesQuery",
    "selections": (v0/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "useWorkspaceSwitcherWorkspacesQuery",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "9c35cff7de4a68692361b9ec58738282",
    "id": null,
    "metadata": {},
    "name": "useWorkspaceSwitcherWorkspacesQuery",
    "operationKind": "query",
    "text": "query useWorkspaceSwitcherWorkspacesQuery {\n  switchableWorkspaces {\n    accountId\n    kind\n    workspace\n    businessName\n    logoUrl\n    isCurrent\n  }\n}\n"
  }
};
})();

(node as any).hash = "98b7cb8487dba2bbaa23a043e2159b4a";

export default node;
