/**
 * @generated SignedSource<<e09983cf69298e4a97ba7e10b6c04a50>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPagesModuleDataQuery$variables = {
  chip?: string | null | undefined;
  cursor?: string | null | undefined;
  draftId?: string | null | undefined;
  filter?: string | null | undefined;
  moduleId: string;
  rangeStart?: string | null | undefined;
  recordId?: string | null | undefined;
  revisionId?: string | null | undefined;
  search?: string | null | undefined;
  tarvelId: string;
};
export type tarvelPagesModuleDataQuery$data = {
  readonly tarvelPageModuleData: unknown | null | undefined;
};
export type tarvelPagesModuleDataQuery = {
  response: tarvelPagesModuleDataQuery$data;
  variables: tarvelPagesModuleDataQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "chip"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "cursor"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "draftId"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "filter"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "moduleId"
},
v5 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "rangeStart"
},
v6 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "recordId"
},
v7 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "revisionId"
},
v8 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "search"
},
v9 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v10 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "chip",
        "variableName": "chip"
      },
      {
        "kind": "Variable",
        "name": "cursor",
        "variableName": "cursor"
      },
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
        "name": "moduleId",
        "variableName": "moduleId"
      },
      {
        "kind": "Variable",
        "name": "rangeStart",
        "variableName": "rangeStart"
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
        "name": "search",
        "variableName": "search"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "kind": "ScalarField",
    "name": "tarvelPageModuleData",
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
      (v4/*:: as any*/),
      (v5/*:: as any*/),
      (v6/*:: as any*/),
      (v7/*:: as any*/),
      (v8/*:: as any*/),
      (v9/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelPagesModuleDataQuery",
    "selections": (v10/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v9/*:: as any*/),
      (v7/*:: as any*/),
      (v2/*:: as any*/),
      (v6/*:: as any*/),
      (v3/*:: as any*/),
      (v4/*:: as any*/),
      (v1/*:: as any*/),
      (v5/*:: as any*/),
      (v8/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelPagesModuleDataQuery",
    "selections": (v10/*:: as any*/)
  },
  "params": {
    "cacheID": "c7792241086eb3ad93ffb59ece67725a",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesModuleDataQuery",
    "operationKind": "query",
    "text": "query tarvelPagesModuleDataQuery(\n  $tarvelId: ID!\n  $revisionId: ID\n  $draftId: ID\n  $recordId: ID\n  $filter: String\n  $moduleId: String!\n  $cursor: String\n  $rangeStart: String\n  $search: String\n  $chip: String\n) {\n  tarvelPageModuleData(tarvelId: $tarvelId, revisionId: $revisionId, draftId: $draftId, recordId: $recordId, filter: $filter, moduleId: $moduleId, cursor: $cursor, rangeStart: $rangeStart, search: $search, chip: $chip)\n}\n"
  }
};
})();

(node as any).hash = "834f6c228ee5d066b044679c48d0e07f";

export default node;
