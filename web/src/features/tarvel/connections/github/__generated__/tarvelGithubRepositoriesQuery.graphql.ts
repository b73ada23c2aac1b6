/**
 * @generated SignedSource<<4068a9e1fb6d9c741f28cc2f8aca6a1d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelGithubRepositoriesQuery$variables = {
  tarvelId: string;
};
export type tarvelGithubRepositoriesQuery$data = {
  readonly tarvelGithubRepositories: ReadonlyArray<{
    readonly appState: string;
    readonly branchTaskCount: number;
    readonly id: string;
    readonly lastEventAt: string | null | undefined;
    readonly mergedTaskCount: number;
    readonly name: string;
    readonly owner: string;
    readonly repositoryAccess: boolean;
  }>;
};
export type tarvelGithubRepositoriesQuery = {
  response: tarvelGithubRepositoriesQuery$data;
  variables: tarvelGithubRepositoriesQuery$variables;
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
    "concreteType": "GitHubRepositoryLink",
    "kind": "LinkedField",
    "name": "tarvelGithubRepositories",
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
        "name": "owner",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "name",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "appState",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "repositoryAccess",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "branchTaskCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "mergedTaskCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastEventAt",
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
    "name": "tarvelGithubRepositoriesQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelGithubRepositoriesQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "93ccb86ee6d658d1f5b5fe9aef7d9d10",
    "id": null,
    "metadata": {},
    "name": "tarvelGithubRepositoriesQuery",
    "operationKind": "query",
    "text": "query tarvelGithubRepositoriesQuery(\n  $tarvelId: ID!\n) {\n  tarvelGithubRepositories(tarvelId: $tarvelId) {\n    id\n    owner\n    name\n    appState\n    repositoryAccess\n    branchTaskCount\n    mergedTaskCount\n    lastEventAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "ba6bc7fbd2b06484fb5a9a42cde3c453";

export default node;
