/**
 * @generated SignedSource<<5b37ea69439032f534b25cd720069a6c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksDataTableHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksDataTableHoverQuery$data = {
  readonly datatable: {
    readonly columnCount: number | null | undefined;
    readonly description: string | null | undefined;
    readonly id: string;
    readonly name: string | null | undefined;
    readonly rowCount: number | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksDataTableHoverQuery = {
  response: useEntityDataCallbacksDataTableHoverQuery$data;
  variables: useEntityDataCallbacksDataTableHoverQuery$variables;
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
    "concreteType": "Datatable",
    "kind": "LinkedField",
    "name": "datatable",
    "plural": false,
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
        "name": "description",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "columnCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "rowCount",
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
    "name": "useEntityDataCallbacksDataTableHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksDataTableHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d8350687f3730b083735fee1d186e0f5",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksDataTableHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksDataTableHoverQuery(\n  $id: ID!\n) {\n  datatable(id: $id) {\n    id\n    name\n    description\n    columnCount\n    rowCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "ef931bb104cfda7a7726aa262c815237";

export default node;
