/**
 * @generated SignedSource<<36651581e5da1df5dc0c2958ae13d17e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelAdaptersOperationsQuery$variables = {
  tarvelId: string;
};
export type tarvelAdaptersOperationsQuery$data = {
  readonly tarvelAdapters: ReadonlyArray<{
    readonly disabled: boolean;
    readonly draftRevision: number | null | undefined;
    readonly id: string;
    readonly ownerName: string | null | undefined;
    readonly publishedVersion: number | null | undefined;
    readonly title: string;
  }>;
};
export type tarvelAdaptersOperationsQuery = {
  response: tarvelAdaptersOperationsQuery$data;
  variables: tarvelAdaptersOperationsQuery$variables;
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
    "concreteType": "TarvelAdapterSummary",
    "kind": "LinkedField",
    "name": "tarvelAdapters",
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
        "name": "title",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "disabled",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "ownerName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "publishedVersion",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "draftRevision",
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
    "name": "tarvelAdaptersOperationsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelAdaptersOperationsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "0842084793a76bc32ec8625d486005f8",
    "id": null,
    "metadata": {},
    "name": "tarvelAdaptersOperationsQuery",
    "operationKind": "query",
    "text": "query tarvelAdaptersOperationsQuery(\n  $tarvelId: ID!\n) {\n  tarvelAdapters(tarvelId: $tarvelId) {\n    id\n    title\n    disabled\n    ownerName\n    publishedVersion\n    draftRevision\n  }\n}\n"
  }
};
})();

(node as any).hash = "1533250c8a7b231ef4dbe2fc82199c98";

export default node;
