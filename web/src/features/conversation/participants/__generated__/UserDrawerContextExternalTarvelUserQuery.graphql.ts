/**
 * @generated SignedSource<<344ae4d6132b509c2fe00cc8e6bb2401>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UserDrawerContextExternalTarvelUserQuery$variables = {
  id: string;
};
export type UserDrawerContextExternalTarvelUserQuery$data = {
  readonly externalTarvelUser: {
    readonly avatarUrl: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly externalHandle: string | null | undefined;
    readonly homeAccountId: string | null | undefined;
    readonly homeWorkspace: string | null | undefined;
    readonly homeWorkspaceBusinessName: string | null | undefined;
    readonly id: string;
    readonly isDeleted: boolean | null | undefined;
    readonly snapshotUpdatedAt: string | null | undefined;
  } | null | undefined;
};
export type UserDrawerContextExternalTarvelUserQuery = {
  response: UserDrawerContextExternalTarvelUserQuery$data;
  variables: UserDrawerContextExternalTarvelUserQuery$variables;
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
    "concreteType": "ExternalTarvelUser",
    "kind": "LinkedField",
    "name": "externalTarvelUser",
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
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "avatarUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "externalHandle",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "homeWorkspace",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "homeWorkspaceBusinessName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "homeAccountId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "snapshotUpdatedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isDeleted",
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
    "name": "UserDrawerContextExternalTarvelUserQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "UserDrawerContextExternalTarvelUserQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "0f35708176c865481fe7e19751adcd01",
    "id": null,
    "metadata": {},
    "name": "UserDrawerContextExternalTarvelUserQuery",
    "operationKind": "query",
    "text": "query UserDrawerContextExternalTarvelUserQuery(\n  $id: ID!\n) {\n  externalTarvelUser(id: $id) {\n    id\n    displayName\n    avatarUrl\n    externalHandle\n    homeWorkspace\n    homeWorkspaceBusinessName\n    homeAccountId\n    snapshotUpdatedAt\n    isDeleted\n  }\n}\n"
  }
};
})();

(node as any).hash = "b6ad14a8700bba1f1a7cdc76e4af9975";

export default node;
