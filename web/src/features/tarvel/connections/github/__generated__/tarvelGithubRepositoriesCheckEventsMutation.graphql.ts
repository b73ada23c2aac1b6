/**
 * @generated SignedSource<<1fda4f0e8dee0ac23f0e1655a9fd908e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelGithubRepositoriesCheckEventsMutation$variables = {
  repositoryId: string;
};
export type tarvelGithubRepositoriesCheckEventsMutation$data = {
  readonly checkTarvelGithubRepositoryEvents: {
    readonly missingEvents: ReadonlyArray<string>;
    readonly repository: {
      readonly appState: string;
      readonly branchTaskCount: number;
      readonly id: string;
      readonly lastEventAt: string | null | undefined;
      readonly mergedTaskCount: number;
      readonly name: string;
      readonly owner: string;
      readonly repositoryAccess: boolean;
    };
    readonly status: string;
  };
};
export type tarvelGithubRepositoriesCheckEventsMutation = {
  response: tarvelGithubRepositoriesCheckEventsMutation$data;
  variables: tarvelGithubRepositoriesCheckEventsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "repositoryId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "repositoryId",
        "variableName": "repositoryId"
      }
    ],
    "concreteType": "GitHubEventsCheck",
    "kind": "LinkedField",
    "name": "checkTarvelGithubRepositoryEvents",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "missingEvents",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "GitHubRepositoryLink",
        "kind": "LinkedField",
        "name": "repository",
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
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelGithubRepositoriesCheckEventsMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelGithubRepositoriesCheckEventsMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ae1369fc3d8b75a87e68806d4aeffb99",
    "id": null,
    "metadata": {},
    "name": "tarvelGithubRepositoriesCheckEventsMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelGithubRepositoriesCheckEventsMutation(\n  $repositoryId: ID!\n) {\n  checkTarvelGithubRepositoryEvents(repositoryId: $repositoryId) {\n    status\n    missingEvents\n    repository {\n      id\n      owner\n      name\n      appState\n      repositoryAccess\n      branchTaskCount\n      mergedTaskCount\n      lastEventAt\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "0f5504253150288b9e8bb740bceb5a5b";

export default node;
