/**
 * @generated SignedSource<<dd4a8561241935d260d048f55859d5de>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPagesRemoveMutation$variables = {
  pageId: string;
};
export type tarvelPagesRemoveMutation$data = {
  readonly removeTarvelPage: {
    readonly bar: {
      readonly entries: ReadonlyArray<string>;
      readonly tarvelId: string;
      readonly version: number;
    } | null | undefined;
    readonly pageId: string;
  } | null | undefined;
};
export type tarvelPagesRemoveMutation = {
  response: tarvelPagesRemoveMutation$data;
  variables: tarvelPagesRemoveMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "pageId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "pageId",
        "variableName": "pageId"
      }
    ],
    "concreteType": "TarvelPageRemoval",
    "kind": "LinkedField",
    "name": "removeTarvelPage",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "pageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPageBar",
        "kind": "LinkedField",
        "name": "bar",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "version",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "entries",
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
    "name": "tarvelPagesRemoveMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelPagesRemoveMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "df85d0a7d2fe93426b5accf3f2325742",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesRemoveMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPagesRemoveMutation(\n  $pageId: ID!\n) {\n  removeTarvelPage(pageId: $pageId) {\n    pageId\n    bar {\n      tarvelId\n      version\n      entries\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "3395df2af8e1ef0b7bdf1640a2cb1db9";

export default node;
