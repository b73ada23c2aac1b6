/**
 * @generated SignedSource<<b094ecbc3e55f08b75d3ec158bea0a11>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelGithubRepositoriesUpsertMutation$variables = {
  name: string;
  owner: string;
  tarvelId: string;
};
export type tarvelGithubRepositoriesUpsertMutation$data = {
  readonly upsertTarvelGithubRepository: {
    readonly appState: string;
    readonly branchTaskCount: number;
    readonly id: string;
    readonly lastEventAt: string | null | undefined;
    readonly mergedTaskCount: number;
    readonly name: string;
    readonly owner: string;
    readonly repositoryAccess: boolean;
  };
};
export type tarvelGithubRepositoriesUpsertMutation = {
  response: tarvelGithubRepositoriesUpsertMutation$data;
  variables: tarvelGithubRepositoriesUpsertMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "name"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "owner"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "name",
        "variableName": "name"
      },
      {
        "kind": "Variable",
        "name": "owner",
        "variableName": "owner"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "GitHubRepositoryLink",
    "kind": "LinkedField",
    "name": "upsertTarvelGithubRepository",
    "plural": false,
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelGithubRepositoriesUpsertMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelGithubRepositoriesUpsertMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "661a61e5a14ddf305b8ad03bc67b551f",
    "id": null,
    "metadata": {},
    "name": "tarvelGithubRepositoriesUpsertMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelGithubRepositoriesUpsertMutation(\n  $tarvelId: ID!\n  $owner: String!\n  $name: String!\n) {\n  upsertTarvelGithubRepository(tarvelId: $tarvelId, owner: $owner, name: $name) {\n    id\n    owner\n    name\n    appState\n    repositoryAccess\n    branchTaskCount\n    mergedTaskCount\n    lastEventAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "51a3921ed05686a7bb8d5038189bad2d";

export default node;
