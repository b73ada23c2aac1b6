/**
 * @generated SignedSource<<c2765c82c52a92c3e15a5173c54c883d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type AiActionExecuteInput = {
  actionId: string;
  expectedRevision: number;
  operation: string;
};
export type useAiActionsExecuteMutation$variables = {
  input: AiActionExecuteInput;
};
export type useAiActionsExecuteMutation$data = {
  readonly executeAiAction: {
    readonly action: {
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
    readonly errors: ReadonlyArray<{
      readonly code: string | null | undefined;
      readonly message: string;
    }>;
  };
};
export type useAiActionsExecuteMutation = {
  response: useAiActionsExecuteMutation$data;
  variables: useAiActionsExecuteMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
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
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "AiActionExecutePayload",
    "kind": "LinkedField",
    "name": "executeAiAction",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "AppPublicationReviewAction",
        "kind": "LinkedField",
        "name": "action",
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
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AiActionError",
        "kind": "LinkedField",
        "name": "errors",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "code",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "message",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useAiActionsExecuteMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useAiActionsExecuteMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "12f93e4ea9a9ff726e5ae7e9e4c0530a",
    "id": null,
    "metadata": {},
    "name": "useAiActionsExecuteMutation",
    "operationKind": "mutation",
    "text": "mutation useAiActionsExecuteMutation(\n  $input: AiActionExecuteInput!\n) {\n  executeAiAction(input: $input) {\n    action {\n      id\n      actionType\n      status\n      revision\n      title\n      body\n      targetKind\n      targetId\n      tarvelId\n      workstreamId\n      sourceTurnId\n      sourceToolMessageId\n      createdAt\n      updatedAt\n      expiresAt\n      resultResource {\n        id\n        kind\n        title\n        webPath\n      }\n      appId\n      appTitle\n      requestedBy\n      reviewReason\n      manifestVersion\n      draftFingerprint\n      capabilityDigest\n      capabilityReview\n    }\n    errors {\n      code\n      message\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "047a5b3e5ed3a8b395ca8f098d779d8f";

export default node;
