/**
 * @generated SignedSource<<4d768e5c7f63ce5546f16be04fa6dffe>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPageActionsRefOptionsQuery$variables = {
  actionId: string;
  moduleId: string;
  revisionId: string;
};
export type tarvelPageActionsRefOptionsQuery$data = {
  readonly queryDatatableRecords: ReadonlyArray<{
    readonly choices: ReadonlyArray<{
      readonly id: string;
      readonly title: string | null | undefined;
    }>;
    readonly field: string;
  }>;
};
export type tarvelPageActionsRefOptionsQuery = {
  response: tarvelPageActionsRefOptionsQuery$data;
  variables: tarvelPageActionsRefOptionsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "actionId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "moduleId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "revisionId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "actionId",
        "variableName": "actionId"
      },
      {
        "kind": "Variable",
        "name": "moduleId",
        "variableName": "moduleId"
      },
      {
        "kind": "Variable",
        "name": "revisionId",
        "variableName": "revisionId"
      }
    ],
    "concreteType": "TarvelPageRefOptions",
    "kind": "LinkedField",
    "name": "queryDatatableRecords",
    "plural": true,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "field",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPageRefChoice",
        "kind": "LinkedField",
        "name": "choices",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelPageActionsRefOptionsQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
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
    "name": "tarvelPageActionsRefOptionsQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "5a26a4e7605dcb2f0a13dc18c81d31ec",
    "id": null,
    "metadata": {},
    "name": "tarvelPageActionsRefOptionsQuery",
    "operationKind": "query",
    "text": "query tarvelPageActionsRefOptionsQuery(\n  $revisionId: ID!\n  $moduleId: String!\n  $actionId: String!\n) {\n  queryDatatableRecords(revisionId: $revisionId, moduleId: $moduleId, actionId: $actionId) {\n    field\n    choices {\n      id\n      title\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "5880fe045d54d638d714d69454411feb";

export default node;
