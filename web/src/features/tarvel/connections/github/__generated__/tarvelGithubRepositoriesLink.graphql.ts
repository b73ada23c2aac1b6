/**
 * @generated SignedSource<<016e528acc10b0af8c7b9ab02adbdf2c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type tarvelGithubRepositoriesLink$data = {
  readonly appState: string;
  readonly branchTaskCount: number;
  readonly id: string;
  readonly lastEventAt: string | null | undefined;
  readonly mergedTaskCount: number;
  readonly name: string;
  readonly owner: string;
  readonly repositoryAccess: boolean;
  readonly " $fragmentType": "tarvelGithubRepositoriesLink";
};
export type tarvelGithubRepositoriesLink$key = {
  readonly " $data"?: tarvelGithubRepositoriesLink$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelGithubRepositoriesLink">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "tarvelGithubRepositoriesLink",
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
  "type": "GitHubRepositoryLink",
  "abstractKey": null
};

(node as any).hash = "9199f6072f08b8d0a12d864c42910809";

export default node;
