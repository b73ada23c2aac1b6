/**
 * @generated SignedSource<<2b74d1d96dea61e5d4eed10480eb23fd>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsLinkMetadataQuery$variables = {
  urls: ReadonlyArray<string>;
};
export type tarvelSlugMutationOperationsLinkMetadataQuery$data = {
  readonly linkMetadata: ReadonlyArray<{
    readonly description: string | null | undefined;
    readonly faviconUrl: string | null | undefined;
    readonly imageUrl: string | null | undefined;
    readonly siteName: string | null | undefined;
    readonly status: string | null | undefined;
    readonly title: string | null | undefined;
    readonly url: string;
  }>;
};
export type tarvelSlugMutationOperationsLinkMetadataQuery = {
  response: tarvelSlugMutationOperationsLinkMetadataQuery$data;
  variables: tarvelSlugMutationOperationsLinkMetadataQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "urls"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "urls",
        "variableName": "urls"
      }
    ],
    "concreteType": "LinkMetadata",
    "kind": "LinkedField",
    "name": "linkMetadata",
    "plural": true,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "url",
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
        "name": "description",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "imageUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "faviconUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "siteName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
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
    "name": "tarvelSlugMutationOperationsLinkMetadataQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsLinkMetadataQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "14521b4e3f639042dc0f7d0c98a30133",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsLinkMetadataQuery",
    "operationKind": "query",
    "text": "query tarvelSlugMutationOperationsLinkMetadataQuery(\n  $urls: [String!]!\n) {\n  linkMetadata(urls: $urls) {\n    url\n    title\n    description\n    imageUrl\n    faviconUrl\n    siteName\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "cde20ea4e2482456ff5d4e883537f0d7";

export default node;
