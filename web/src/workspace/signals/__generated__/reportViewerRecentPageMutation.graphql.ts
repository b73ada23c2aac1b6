/**
 * @generated SignedSource<<e2b91f880888090a44dd7225e7f06c18>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type reportViewerRecentPageMutation$variables = {
  path: string;
  tarvelId: string;
};
export type reportViewerRecentPageMutation$data = {
  readonly reportViewerRecentPage: boolean | null | undefined;
};
export type reportViewerRecentPageMutation = {
  response: reportViewerRecentPageMutation$data;
  variables: reportViewerRecentPageMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "path"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "path",
        "variableName": "path"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "kind": "ScalarField",
    "name": "reportViewerRecentPage",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "reportViewerRecentPageMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "reportViewerRecentPageMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "9e509067c7c46e063058ee68081d47b8",
    "id": null,
    "metadata": {},
    "name": "reportViewerRecentPageMutation",
    "operationKind": "mutation",
    "text": "mutation reportViewerRecentPageMutation(\n  $tarvelId: ID!\n  $path: String!\n) {\n  reportViewerRecentPage(tarvelId: $tarvelId, path: $path)\n}\n"
  }
};
})();

(node as any).hash = "1d18100b94f3ce16a440cd12f6844f02";

export default node;
