/**
 * @generated SignedSource<<e159f297a39bddaaa6b0a31811d5c394>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelFeedQuery$variables = {
  first: number;
  tarvelId: string;
};
export type useTarvelFeedQuery$data = {
  readonly tarvelFeed: ReadonlyArray<{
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
    readonly subjectUserId: string | null | undefined;
    readonly summary: string | null | undefined;
    readonly tarvelId: string;
    readonly verb: string;
  }>;
};
export type useTarvelFeedQuery = {
  response: useTarvelFeedQuery$data;
  variables: useTarvelFeedQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "first"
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
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "first",
        "variableName": "first"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelFeedEvent",
    "kind": "LinkedField",
    "name": "tarvelFeed",
    "plural": true,
    "selections": [
      (v2/*:: as any*/),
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
        "concreteType": "TarvelFeedActor",
        "kind": "LinkedField",
        "name": "actor",
        "plural": false,
        "selections": [
          (v3/*:: as any*/),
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
          (v3/*:: as any*/),
          (v2/*:: as any*/),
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useTarvelFeedQuery",
    "selections": (v4/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useTarvelFeedQuery",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "5ad31a27d8a0305af58e340a18087c08",
    "id": null,
    "metadata": {},
    "name": "useTarvelFeedQuery",
    "operationKind": "query",
    "text": "query useTarvelFeedQuery(\n  $tarvelId: ID!\n  $first: Int!\n) {\n  tarvelFeed(tarvelId: $tarvelId, first: $first) {\n    id\n    tarvelId\n    occurredAt\n    verb\n    adminAction\n    subjectUserId\n    summary\n    childId\n    actor {\n      kind\n      userId\n      workstreamId\n      label\n      functionId\n      triggerRunId\n      workstreamAvatar {\n        workstreamClass\n        touchedItemCount\n        majorityItemKind\n        originatingAi\n        liveness\n        activeUntil\n      }\n    }\n    object {\n      kind\n      id\n      title\n      appPresentation\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "13764a9120dc8631822855e8735e515e";

export default node;
