/**
 * @generated SignedSource<<ffac196880c99a47bcb95cbc67322389>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPagesDataQuery$variables = {
  draftId?: string | null | undefined;
  filter?: string | null | undefined;
  recordId?: string | null | undefined;
  revisionId?: string | null | undefined;
  tarvelId: string;
};
export type tarvelPagesDataQuery$data = {
  readonly tarvelPageData: unknown | null | undefined;
};
export type tarvelPagesDataQuery = {
  response: tarvelPagesDataQuery$data;
  variables: tarvelPagesDataQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "draftId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "filter"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "recordId"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "revisionId"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "draftId",
        "variableName": "draftId"
      },
      {
        "kind": "Variable",
        "name": "filter",
        "variableName": "filter"
      },
      {
        "kind": "Variable",
        "name": "recordId",
        "variableName": "recordId"
      },
      {
        "kind": "Variable",
        "name": "revisionId",
        "variableName": "revisionId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "kind": "ScalarField",
    "name": "tarvelPageData",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v4/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelPagesDataQuery",
    "selections": (v5/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v4/*:: as any*/),
      (v3/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelPagesDataQuery",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "1a197fad1395d45124d99103d5e4a2cc",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesDataQuery",
    "operationKind": "query",
    "text": "query tarvelPagesDataQuery(\n  $tarvelId: ID!\n  $revisionId: ID\n  $draftId: ID\n  $recordId: ID\n  $filter: String\n) {\n  tarvelPageData(tarvelId: $tarvelId, revisionId: $revisionId, draftId: $draftId, recordId: $recordId, filter: $filter)\n}\n"
  }
};
})();

(node as any).hash = "65dc4cd8bdd88ae5a56c1bfd8605f978";

export default node;
