/**
 * @generated SignedSource<<fb10b192178fb0152b66bd82bfb9fa4e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDatatableRowUpdatedSubscription$variables = {
  datatableId: string;
};
export type artifactGraphqlDatatableRowUpdatedSubscription$data = {
  readonly datatableRowUpdated: {
    readonly datatableId: string;
    readonly rowId: string | null | undefined;
  };
};
export type artifactGraphqlDatatableRowUpdatedSubscription = {
  response: artifactGraphqlDatatableRowUpdatedSubscription$data;
  variables: artifactGraphqlDatatableRowUpdatedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "datatableId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "datatableId",
        "variableName": "datatableId"
      }
    ],
    "concreteType": "DatatableRowUpdatedEvent",
    "kind": "LinkedField",
    "name": "datatableRowUpdated",
    "plural": false,
    "selections": [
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
        "name": "rowId",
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
    "name": "artifactGraphqlDatatableRowUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlDatatableRowUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "0528c1c9d280609230a54834f8c1e8bf",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDatatableRowUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription artifactGraphqlDatatableRowUpdatedSubscription(\n  $datatableId: ID!\n) {\n  datatableRowUpdated(datatableId: $datatableId) {\n    datatableId\n    rowId\n  }\n}\n"
  }
};
})();

(node as any).hash = "c0bc8bd0d1c526103103624083569f39";

export default node;
