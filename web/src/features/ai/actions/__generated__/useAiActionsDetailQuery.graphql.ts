/**
 * @generated SignedSource<<dcd3156a92812296cf2fe317a6aea1f2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useAiActionsDetailQuery$variables = {
  id: string;
  source?: string | null | undefined;
};
export type useAiActionsDetailQuery$data = {
  readonly aiAction: {
    readonly actionType: string;
    readonly appId: string | null | undefined;
    readonly appTitle: string | null | undefined;
    readonly body: string | null | undefined;
    readonly capabilityDigest: string | null | undefined;
    readonly capabilityReview: unknown | null | undefined;
    readonly createdAt: string;
    readonly draftFingerprint: string | null | undefined;
    readonly expiresAt: string | null | undefined;
    readonly id: string;
    readonly manifestVersion: number | null | undefined;
    readonly requestedBy: string | null | undefined;
    readonly resultResource: {
      readonly id: string;
      readonly kind: string;
      readonly title: string | null | undefined;
      readonly webPath: string | null | undefined;
    } | null | undefined;
    readonly reviewReason: string | null | undefined;
    readonly revision: number;
    readonly sourceToolMessageId: string | null | undefined;
    readonly sourceTurnId: string | null | undefined;
    readonly status: string;
    readonly targetId: string;
    readonly targetKind: string;
    readonly tarvelId: string;
    readonly title: string;
    readonly updatedAt: string;
    readonly workstreamId: string | null | undefined;
  } | null | undefined;
};
export type useAiActionsDetailQuery = {
  response: useAiActionsDetailQuery$data;
  variables: useAiActionsDetailQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "source"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "source",
        "variableName": "source"
      }
    ],
    "concreteType": "AppPublicationReviewAction",
    "kind": "LinkedField",
    "name": "aiAction",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "actionType",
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
        "name": "revision",
        "storageKey": null
      },
      (v2/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "body",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "targetKind",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "targetId",
        "storageKey": null
      },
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
        "name": "workstreamId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "sourceTurnId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "sourceToolMessageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "updatedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "expiresAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AiActionResultResource",
        "kind": "LinkedField",
        "name": "resultResource",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "kind",
            "storageKey": null
          },
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "webPath",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "appId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "appTitle",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "requestedBy",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "reviewReason",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "manifestVersion",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "draftFingerprint",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "capabilityDigest",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "capabilityReview",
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
    "name": "useAiActionsDetailQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useAiActionsDetailQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "984ba3edda2070b9ac8a2407c6b4e06e",
    "id": null,
    "metadata": {},
    "name": "useAiActionsDetailQuery",
    "operationKind": "query",
    "text": "query useAiActionsDetailQuery(\n  $id: ID!\n  $source: String\n) {\n  aiAction(id: $id, source: $source) {\n    id\n    actionType\n    status\n    revision\n    title\n    body\n    targetKind\n    targetId\n    tarvelId\n    workstreamId\n    sourceTurnId\n    sourceToolMessageId\n    createdAt\n    updatedAt\n    expiresAt\n    resultResource {\n      id\n      kind\n      title\n      webPath\n    }\n    appId\n    appTitle\n    requestedBy\n    reviewReason\n    manifestVersion\n    draftFingerprint\n    capabilityDigest\n    capabilityReview\n  }\n}\n"
  }
};
})();

(node as any).hash = "bac55d670ec75fc83e4c378a1d1c1630";

export default node;
