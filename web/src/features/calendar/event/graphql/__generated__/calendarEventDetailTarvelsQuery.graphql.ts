/**
 * @generated SignedSource<<0d44cb60496e50b33698c061d142de6b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type calendarEventDetailTarvelsQuery$variables = Record<PropertyKey, never>;
export type calendarEventDetailTarvelsQuery$data = {
  readonly tarvels: ReadonlyArray<{
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly name: string;
  }>;
};
export type calendarEventDetailTarvelsQuery = {
  response: calendarEventDetailTarvelsQuery$data;
  variables: calendarEventDetailTarvelsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Literal",
        "name": "first",
        "value": 100
      }
    ],
    "concreteType": "Tarvel",
    "kind": "LinkedField",
    "name": "tarvels",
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "displayName",
        "storageKey": null
      }
    ],
    "storageKey": "tarvels(first:100)"
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "calendarEventDetailTarvelsQuery",
    "selections": (v0/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "calendarEventDetailTarvelsQuery",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "92c715fec718b4db19d61785c58da4e4",
    "id": null,
    "metadata": {},
    "name": "calendarEventDetailTarvelsQuery",
    "operationKind": "query",
    "text": "query calendarEventDetailTarvelsQuery {\n  tarvels(first: 100) {\n    id\n    name\n    displayName\n  }\n}\n"
  }
};
})();

(node as any).hash = "0862ef94d918175bf7ad45010194bcf3";

export default node;
