/**
 * @generated SignedSource<<c5f35bd51692404b41fb16124cd0fcf4>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDatatableUpdatedSubscription$variables = {
  accountId: string;
};
export type artifactGraphqlDatatableUpdatedSubscription$data = {
  readonly datatableUpdated: {
    readonly datatableId: string;
  };
};
export type artifactGraphqlDatatableUpdatedSubscription = {
  response: artifactGraphqlDatatableUpdatedSubscription$data;
  variables: artifactGraphqlDatatableUpdatedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      }
    ],
    "concreteType": "DatatableUpdatedEvent",
    "kind": "LinkedField",
    "name": "datatableUpdated",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "datatableId",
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
    "name": "artifactGraphqlDatatableUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlDatatableUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "701fa368523f2539b794508781d4a2a9",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDatatableUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription artifactGraphqlDatatableUpdatedSubscription(\n  $accountId: ID!\n) {\n  datatableUpdated(accountId: $accountId) {\n    datatableId\n  }\n}\n"
  }
};
})();

(node as any).hash = "3c569b58cf99590f5bf9c7a8e4ec31de";

export default node;
