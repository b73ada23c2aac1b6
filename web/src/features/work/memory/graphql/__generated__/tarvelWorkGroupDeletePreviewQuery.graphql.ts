/**
 * @generated SignedSource<<e81c81f564ba18e14f2319d31d507a07>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWorkGroupDeletePreviewQuery$variables = {
  id: string;
};
export type tarvelWorkGroupDeletePreviewQuery$data = {
  readonly tarvelWorkGroupDeletePreview: {
    readonly deletableCount: number;
    readonly itemCount: number;
    readonly keptInInboxCount: number;
    readonly taskCount: number;
  };
};
export type tarvelWorkGroupDeletePreviewQuery = {
  response: tarvelWorkGroupDeletePreviewQuery$data;
  variables: tarvelWorkGroupDeletePreviewQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "TarvelWorkGroupDeletePreview",
    "kind": "LinkedField",
    "name": "tarvelWorkGroupDeletePreview",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "itemCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "deletableCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "keptInInboxCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "taskCount",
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
    "name": "tarvelWorkGroupDeletePreviewQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWorkGroupDeletePreviewQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "45500b1571af08af211c7e5a65d845fc",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkGroupDeletePreviewQuery",
    "operationKind": "query",
    "text": "query tarvelWorkGroupDeletePreviewQuery(\n  $id: ID!\n) {\n  tarvelWorkGroupDeletePreview(id: $id) {\n    itemCount\n    deletableCount\n    keptInInboxCount\n    taskCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "5bf0c0d82ed80038af6216524252a403";

export default node;
