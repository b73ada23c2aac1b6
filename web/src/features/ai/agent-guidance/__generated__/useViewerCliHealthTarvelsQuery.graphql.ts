/**
 * @generated SignedSource<<ad9603b5eb4fc3c3219480dd23cfa216>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerCliHealthTarvelsQuery$variables = Record<PropertyKey, never>;
export type useViewerCliHealthTarvelsQuery$data = {
  readonly viewerCliHealthTarvels: ReadonlyArray<{
    readonly id: string;
    readonly name: string;
  }>;
};
export type useViewerCliHealthTarvelsQuery = {
  response: useViewerCliHealthTarvelsQuery$data;
  variables: useViewerCliHealthTarvelsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "CliHealthTarvel",
    "kind": "LinkedField",
    "name": "viewerCliHealthTarvels",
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
        "name": "name",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "useViewerCliHealthTarvelsQuery",
    "selections": (v0/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "useViewerCliHealthTarvelsQuery",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "43592048ddad09877e7588abbf7c15bc",
    "id": null,
    "metadata": {},
    "name": "useViewerCliHealthTarvelsQuery",
    "operationKind": "query",
    "text": "query useViewerCliHealthTarvelsQuery {\n  viewerCliHealthTarvels {\n    id\n    name\n  }\n}\n"
  }
};
})();

(node as any).hash = "8c4716b3102c11f52bbfa27205a37fad";

export default node;
