/**
 * @generated SignedSource<<8299263020472dd981b8cb156e5ebee5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type teamUserUpdatedSubscription$variables = {
  accountId: string;
};
export type teamUserUpdatedSubscription$data = {
  readonly teamUserUpdated: {
    readonly id: string;
  };
};
export type teamUserUpdatedSubscription = {
  response: teamUserUpdatedSubscription$data;
  variables: teamUserUpdatedSubscription$variables;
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
    "concreteType": "WorkspaceMember",
    "kind": "LinkedField",
    "name": "teamUserUpdated",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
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
    "name": "teamUserUpdatedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "teamUserUpdatedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "25a00f1a29225a3583d144420a93583c",
    "id": null,
    "metadata": {},
    "name": "teamUserUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription teamUserUpdatedSubscription(\n  $accountId: ID!\n) {\n  teamUserUpdated(accountId: $accountId) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "c4ea08c4c322681ead975fb861990914";

export default node;
