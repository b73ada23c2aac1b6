/**
 * @generated SignedSource<<28086724bc6483abf1c1c1701242801e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPagesSetRecordTypeViewMutation$variables = {
  pageId?: string | null | undefined;
  recordTypeId: string;
  tarvelId: string;
};
export type tarvelPagesSetRecordTypeViewMutation$data = {
  readonly setTarvelRecordTypeView: {
    readonly fieldCount: number;
    readonly id: string;
    readonly keeperName: string | null | undefined;
    readonly keptBy: string;
    readonly name: string;
    readonly shownOn: ReadonlyArray<string>;
    readonly storedIn: {
      readonly id: string;
      readonly name: string;
    } | null | undefined;
    readonly sync: {
      readonly adapterId: string;
      readonly adapterName: string;
      readonly consecutiveFailures: number;
      readonly everyMinutes: number | null | undefined;
      readonly id: string;
      readonly lastError: string | null | undefined;
      readonly lastFailedAt: string | null | undefined;
      readonly needsSecret: boolean;
      readonly overdue: boolean;
    } | null | undefined;
    readonly viewPageId: string | null | undefined;
  } | null | undefined;
};
export type tarvelPagesSetRecordTypeViewMutation = {
  response: tarvelPagesSetRecordTypeViewMutation$data;
  variables: tarvelPagesSetRecordTypeViewMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "pageId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "recordTypeId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "pageId",
        "variableName": "pageId"
      },
      {
        "kind": "Variable",
        "name": "recordTypeId",
        "variableName": "recordTypeId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelRecordType",
    "kind": "LinkedField",
    "name": "setTarvelRecordTypeView",
    "plural": false,
    "selections": [
      (v3/*:: as any*/),
      (v4/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "fieldCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelRecordTypeTable",
        "kind": "LinkedField",
        "name": "storedIn",
        "plural": false,
        "selections": [
          (v3/*:: as any*/),
          (v4/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "shownOn",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "keptBy",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "keeperName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewPageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelRecordTypeSync",
        "kind": "LinkedField",
        "name": "sync",
        "plural": false,
        "selections": [
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "adapterId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "adapterName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "needsSecret",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "consecutiveFailures",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastFailedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastError",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "overdue",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "everyMinutes",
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
    "name": "tarvelPagesSetRecordTypeViewMutation",
    "selections": (v5/*:: as any*/),
    "type": "Mutation",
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
    "name": "tarvelPagesSetRecordTypeViewMutation",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "7ee07084acaaaabd4c011630c7191116",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesSetRecordTypeViewMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPagesSetRecordTypeViewMutation(\n  $tarvelId: ID!\n  $recordTypeId: ID!\n  $pageId: ID\n) {\n  setTarvelRecordTypeView(tarvelId: $tarvelId, recordTypeId: $recordTypeId, pageId: $pageId) {\n    id\n    name\n    fieldCount\n    storedIn {\n      id\n      name\n    }\n    shownOn\n    keptBy\n    keeperName\n    viewPageId\n    sync {\n      id\n      adapterId\n      adapterName\n      needsSecret\n      consecutiveFailures\n      lastFailedAt\n      lastError\n      overdue\n      everyMinutes\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "0d2d18c7244b0ffbe52cbf09f5c2f0ec";

export default node;
