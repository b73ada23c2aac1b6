/**
 * @generated SignedSource<<3905db0b365283eb27e913fd03d94a60>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription$variables = {
  tarvelId: string;
};
export type tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription$data = {
  readonly tarvelThreadMembershipChanged: {
    readonly action: string;
    readonly actor: {
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly handle: string | null | undefined;
      readonly id: string;
      readonly presenceStatus: string | null | undefined;
    } | null | undefined;
    readonly messageId: string;
    readonly occurredAt: string | null | undefined;
    readonly tarvelId: string;
    readonly threadRootMessageId: string | null | undefined;
  };
};
export type tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription = {
  response: tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription$data;
  variables: tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelThreadMembershipEvent",
    "kind": "LinkedField",
    "name": "tarvelThreadMembershipChanged",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "messageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "threadRootMessageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "action",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "User",
        "kind": "LinkedField",
        "name": "actor",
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
            "name": "handle",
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
            "name": "presenceStatus",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "occurredAt",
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
    "name": "tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription",
    "selections": (v1/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "504098d7c7fa5e39ad33e53988bbc31d",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription(\n  $tarvelId: ID!\n) {\n  tarvelThreadMembershipChanged(tarvelId: $tarvelId) {\n    tarvelId\n    messageId\n    threadRootMessageId\n    action\n    actor {\n      id\n      displayName\n      handle\n      avatarUrl\n      presenceStatus\n    }\n    occurredAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "485a94118ccb60b3cc0a5670af000cdb";

export default node;
