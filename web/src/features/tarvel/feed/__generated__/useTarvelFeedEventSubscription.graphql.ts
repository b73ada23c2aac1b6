/**
 * @generated SignedSource<<1f546beb3c0a095e0f0b5f3e8f7beaa0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelFeedEventSubscription$variables = {
  tarvelId: string;
};
export type useTarvelFeedEventSubscription$data = {
  readonly tarvelFeedEvent: {
    readonly actor: {
      readonly functionId: string | null | undefined;
      readonly kind: string;
      readonly label: string | null | undefined;
      readonly triggerRunId: string | null | undefined;
      readonly userId: string | null | undefined;
      readonly workstreamAvatar: {
        readonly activeUntil: string | null | undefined;
        readonly liveness: string | null | undefined;
        readonly majorityItemKind: string | null | undefined;
        readonly originatingAi: string | null | undefined;
        readonly touchedItemCount: number | null | undefined;
        readonly workstreamClass: string | null | undefined;
      } | null | undefined;
      readonly workstreamId: string | null | undefined;
    } | null | undefined;
    readonly adminAction: string | null | undefined;
    readonly childId: string | null | undefined;
    readonly id: string;
    readonly object: {
      readonly appPresentation: string | null | undefined;
      readonly id: string;
      readonly kind: string;
      readonly title: string | null | undefined;
    } | null | undefined;
    readonly occurredAt: string;
    readonly signal: string | null | undefined;
    readonly subjectUserId: string | null | undefined;
    readonly summary: string | null | undefined;
    readonly tarvelId: string;
    readonly verb: string;
  };
};
export type useTarvelFeedEventSubscription = {
  response: useTarvelFeedEventSubscription$data;
  variables: useTarvelFeedEventSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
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
  "name": "kind",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelFeedEvent",
    "kind": "LinkedField",
    "name": "tarvelFeedEvent",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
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
        "name": "occurredAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "verb",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "adminAction",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "subjectUserId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "summary",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "childId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "signal",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelFeedActor",
        "kind": "LinkedField",
        "name": "actor",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "userId",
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
            "name": "label",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "functionId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "triggerRunId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "WorkstreamAvatar",
            "kind": "LinkedField",
            "name": "workstreamAvatar",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "workstreamClass",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "touchedItemCount",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "majorityItemKind",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "originatingAi",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "liveness",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "activeUntil",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelFeedObject",
        "kind": "LinkedField",
        "name": "object",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "title",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "appPresentation",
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
    "name": "useTarvelFeedEventSubscription",
    "selections": (v3/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelFeedEventSubscription",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "1f13ab9cc6c5fe28aaf2bc870a708c14",
    "id": null,
    "metadata": {},
    "name": "useTarvelFeedEventSubscription",
    "operationKind": "subscription",
    "text": "subscription useTarvelFeedEventSubscription(\n  $tarvelId: ID!\n) {\n  tarvelFeedEvent(tarvelId: $tarvelId) {\n    id\n    tarvelId\n    occurredAt\n    verb\n    adminAction\n    subjectUserId\n    summary\n    childId\n    signal\n    actor {\n      kind\n      userId\n      workstreamId\n      label\n      functionId\n      triggerRunId\n      workstreamAvatar {\n        workstreamClass\n        touchedItemCount\n        majorityItemKind\n        originatingAi\n        liveness\n        activeUntil\n      }\n    }\n    object {\n      kind\n      id\n      title\n      appPresentation\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "1721015215d5b49cd9ef6e1ba25f8cf5";

export default node;
