/**
 * @generated SignedSource<<1cb6cd8024287c5cc3e99c6b8eb9629c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type datatableRecordUsagePagesQuery$variables = {
  tarvelId: string;
};
export type datatableRecordUsagePagesQuery$data = {
  readonly datatableRecordUsagePages: ReadonlyArray<{
    readonly columnIds: ReadonlyArray<string>;
    readonly datatableId: string;
    readonly inBar: boolean;
    readonly pageId: string;
    readonly title: string | null | undefined;
  }>;
};
export type datatableRecordUsagePagesQuery = {
  response: datatableRecordUsagePagesQuery$data;
  variables: datatableRecordUsagePagesQuery$variables;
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
    "concreteType": "DatatableUsagePage",
    "kind": "LinkedField",
    "name": "datatableRecordUsagePages",
    "plural": true,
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
        "kind": "ScalarField",
        "name": "title",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "inBar",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "datatableId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "columnIds",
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
    "name": "datatableRecordUsagePagesQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "datatableRecordUsagePagesQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "983d317a758e94300df09a5020a97117",
    "id": null,
    "metadata": {},
    "name": "datatableRecordUsagePagesQuery",
    "operationKind": "query",
    "text": "query datatableRecordUsagePagesQuery(\n  $tarvelId: ID!\n) {\n  datatableRecordUsagePages(tarvelId: $tarvelId) {\n    pageId\n    title\n    inBar\n    datatableId\n    columnIds\n  }\n}\n"
  }
};
})();

(node as any).hash = "3d38a211515b7c3b6bc1836f01341982";

export default node;
