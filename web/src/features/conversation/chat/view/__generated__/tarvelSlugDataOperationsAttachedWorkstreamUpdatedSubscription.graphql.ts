/**
 * @generated SignedSource<<5f72f446b0c092192384dba5ed98597c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription$variables = {
  rootMessageId: string;
  tarvelId: string;
};
export type tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription$data = {
  readonly attachedWorkstreamUpdated: {
    readonly attachedAt: string | null | undefined;
    readonly attachmentId: string;
    readonly workstream: {
      readonly createdByUser: {
        readonly displayName: string | null | undefined;
        readonly id: string;
      } | null | undefined;
      readonly createdByUserId: string | null | undefined;
      readonly id: string;
      readonly isOpen: boolean | null | undefined;
      readonly latestCheckpoint: {
        readonly createdAt: string | null | undefined;
        readonly id: string;
        readonly message: string | null | undefined;
      } | null | undefined;
      readonly name: string | null | undefined;
      readonly status: string | null | undefined;
    } | null | undefined;
  };
};
export type tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription = {
  response: tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription$data;
  variables: tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "rootMessageId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "rootMessageId",
        "variableName": "rootMessageId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "AttachedWorkstream",
    "kind": "LinkedField",
    "name": "attachedWorkstreamUpdated",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "attachmentId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "attachedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AttachedWorkstreamSession",
        "kind": "LinkedField",
        "name": "workstream",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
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
            "name": "status",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "isOpen",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "createdByUserId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "User",
            "kind": "LinkedField",
            "name": "createdByUser",
            "plural": false,
            "selections": [
              (v2/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "displayName",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "AttachedWorkstreamCheckpoint",
            "kind": "LinkedField",
            "name": "latestCheckpoint",
            "plural": false,
            "selections": [
              (v2/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "message",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "createdAt",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ],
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
    "name": "tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription",
    "selections": (v3/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "e1fcc82cdbdf0c6629679d5fc8ded79f",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription",
    "operationKind": "subscription",
    "text": "subscription tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription(\n  $tarvelId: ID!\n  $rootMessageId: ID!\n) {\n  attachedWorkstreamUpdated(tarvelId: $tarvelId, rootMessageId: $rootMessageId) {\n    attachmentId\n    attachedAt\n    workstream {\n      id\n      name\n      status\n      isOpen\n      createdByUserId\n      createdByUser {\n        id\n        displayName\n      }\n      latestCheckpoint {\n        id\n        message\n        createdAt\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "7dcc9e8a0861f704121d92306bf9a03e";

export default node;
