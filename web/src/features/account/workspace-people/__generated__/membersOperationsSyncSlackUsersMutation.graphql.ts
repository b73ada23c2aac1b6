/**
 * @generated SignedSource<<945029afd8b0bd087b6caf9e63ed5255>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsSyncSlackUsersMutation$variables = {
  accountId: string;
};
export type membersOperationsSyncSlackUsersMutation$data = {
  readonly syncWorkspaceSlackUsers: {
    readonly errors: ReadonlyArray<string>;
    readonly failed: number;
    readonly imported: number;
  };
};
export type membersOperationsSyncSlackUsersMutation = {
  response: membersOperationsSyncSlackUsersMutation$data;
  variables: membersOperationsSyncSlackUsersMutation$variables;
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
    "concreteType": "WorkspaceSlackUsersSync",
    "kind": "LinkedField",
    "name": "syncWorkspaceSlackUsers",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "imported",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "failed",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "errors",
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
    "name": "membersOperationsSyncSlackUsersMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsSyncSlackUsersMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5b9bc5f1ae3da71ff76b9b31b68fd35b",
    "id": null,
    "metadata": {},
    "name": "membersOperationsSyncSlackUsersMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsSyncSlackUsersMutation(\n  $accountId: ID!\n) {\n  syncWorkspaceSlackUsers(accountId: $accountId) {\n    imported\n    failed\n    errors\n  }\n}\n"
  }
};
})();

(node as any).hash = "4c5b91e1685a160f9da3508e09cf928d";

export default node;
