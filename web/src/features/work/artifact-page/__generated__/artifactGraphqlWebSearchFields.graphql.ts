/**
 * @generated SignedSource<<5fb4ab603a991f60748430c5b79b92ae>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type artifactGraphqlWebSearchFields$data = {
  readonly contentMarkdown: string | null | undefined;
  readonly error: string | null | undefined;
  readonly id: string;
  readonly model: string | null | undefined;
  readonly origin: string | null | undefined;
  readonly query: string | null | undefined;
  readonly searchedAt: string | null | undefined;
  readonly sources: ReadonlyArray<{
    readonly title: string | null | undefined;
    readonly type: string | null | undefined;
    readonly url: string | null | undefined;
  }> | null | undefined;
  readonly status: string | null | undefined;
  readonly title: string | null | undefined;
  readonly " $fragmentType": "artifactGraphqlWebSearchFields";
};
export type artifactGraphqlWebSearchFields$key = {
  readonly " $data"?: artifactGraphqlWebSearchFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"artifactGraphqlWebSearchFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "artifactGraphqlWebSearchFields",
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "id",
      "storageKey": null
    },
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "query",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "contentMarkdown",
      "storageKey": null
    },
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
      "name": "searchedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "model",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "origin",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "error",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "WebSearchSource",
      "kind": "LinkedField",
      "name": "sources",
      "plural": true,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "type",
          "storageKey": null
        },
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "url",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "WebSearch",
  "abstractKey": null
};
})();

(node as any).hash = "19f66c228ac267ac3e40f0442ea72ed5";

export default node;
