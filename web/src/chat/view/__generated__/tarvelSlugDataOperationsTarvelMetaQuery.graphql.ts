/**
 * @generated SignedSource<<555a69b466234b3ed482c6cb2cec4a99>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugDataOperationsTarvelMetaQuery$variables = {
  slug: string;
};
export type tarvelSlugDataOperationsTarvelMetaQuery$data = {
  readonly tarvelBySlug: {
    readonly archivedAt: string | null | undefined;
    readonly color: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly isMember: boolean | null | undefined;
    readonly isProtected: boolean | null | undefined;
    readonly memberCount: number | null | undefined;
    readonly name: string;
    readonly routeName: string | null | undefined;
    readonly visibility: string | null | undefined;
  } | null | undefined;
};
export type tarvelSlugDataOperationsTarvelMetaQuery = {
  response: tarvelSlugDataOperationsTarvelMetaQuery$data;
  variables: tarvelSlugDataOperationsTarvelMetaQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "slug"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "slug",
        "variableName": "slug"
      }
    ],
    "concreteType": "Tarvel",
    "kind": "LinkedField",
    "name": "tarvelBySlug",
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
        "name": "name",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "routeName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "color",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "visibility",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isProtected",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isMember",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "memberCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "archivedAt",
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
    "name": "tarvelSlugDataOperationsTarvelMetaQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugDataOperationsTarvelMetaQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "4617df15c8919eff6a82a9a605cfcbe3",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugDataOperationsTarvelMetaQuery",
    "operationKind": "query",
    "text": "query tarvelSlugDataOperationsTarvelMetaQuery(\n  $slug: String!\n) {\n  tarvelBySlug(slug: $slug) {\n    id\n    name\n    displayName\n    routeName\n    color\n    visibility\n    isProtected\n    isMember\n    memberCount\n    archivedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "defe7e01342272accba7d60a086163e0";

export default node;
