/**
 * @generated SignedSource<<091d8ddfc1f288aeede5f35cecfb34e7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UserDrawerContextUserQuery$variables = {
  heatmapDays: number;
  id: string;
  recentDays: number;
  recentLimit: number;
};
export type UserDrawerContextUserQuery$data = {
  readonly user: {
    readonly avatarUrl: string | null | undefined;
    readonly bio: string | null | undefined;
    readonly createdAt: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly email: string | null | undefined;
    readonly fullName: string | null | undefined;
    readonly id: string;
    readonly isActive: boolean | null | undefined;
    readonly lastLoginAt: string | null | undefined;
    readonly linkedIdentities: {
      readonly github: {
        readonly login: string;
      } | null | undefined;
      readonly slack: {
        readonly name: string | null | undefined;
        readonly teamId: string | null | undefined;
        readonly userId: string;
      } | null | undefined;
    } | null | undefined;
    readonly presenceStatus: string | null | undefined;
    readonly timezone: string | null | undefined;
  } | null | undefined;
  readonly userProfile: {
    readonly activityHeatmap: ReadonlyArray<{
      readonly count: number;
      readonly date: string;
      readonly dominantActivityType: string | null | undefined;
    }>;
    readonly sharedTarvelsWithViewer: ReadonlyArray<{
      readonly color: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly iconReaction: {
        readonly customReactionImageUrl: string | null | undefined;
        readonly customReactionName: string | null | undefined;
        readonly emojiNative: string | null | undefined;
        readonly kind: string | null | undefined;
      } | null | undefined;
      readonly id: string;
      readonly name: string;
      readonly routeName: string | null | undefined;
      readonly visibility: string | null | undefined;
    }>;
    readonly userId: string;
    readonly visibleRecentActivity: ReadonlyArray<{
      readonly activityType: string;
      readonly id: string;
      readonly sourceId: string | null | undefined;
      readonly tarvelSlug: string | null | undefined;
      readonly timestamp: string;
      readonly title: string | null | undefined;
    }>;
  } | null | undefined;
};
export type UserDrawerContextUserQuery = {
  response: UserDrawerContextUserQuery$data;
  variables: UserDrawerContextUserQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "heatmapDays"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "id"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "recentDays"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "recentLimit"
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "userId",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v8 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "User",
    "kind": "LinkedField",
    "name": "user",
    "plural": false,
    "selections": [
      (v4/*:: as any*/),
      (v5/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "fullName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "bio",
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
        "name": "email",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isActive",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lastLoginAt",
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
        "name": "presenceStatus",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "timezone",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "LinkedIdentities",
        "kind": "LinkedField",
        "name": "linkedIdentities",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "concreteType": "LinkedGithubIdentity",
            "kind": "LinkedField",
            "name": "github",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "login",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "LinkedSlackIdentity",
            "kind": "LinkedField",
            "name": "slack",
            "plural": false,
            "selections": [
              (v6/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "teamId",
                "storageKey": null
              },
              (v7/*:: as any*/)
            ],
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
    "args": [
      {
        "kind": "Variable",
        "name": "userId",
        "variableName": "id"
      }
    ],
    "concreteType": "UserProfile",
    "kind": "LinkedField",
    "name": "userProfile",
    "plural": false,
    "selections": [
      (v6/*:: as any*/),
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "days",
            "variableName": "heatmapDays"
          }
        ],
        "concreteType": "UserProfileHeatmapDay",
        "kind": "LinkedField",
        "name": "activityHeatmap",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "date",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "count",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "dominantActivityType",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "days",
            "variableName": "recentDays"
          },
          {
            "kind": "Variable",
            "name": "limit",
            "variableName": "recentLimit"
          }
        ],
        "concreteType": "UserProfileActivity",
        "kind": "LinkedField",
        "name": "visibleRecentActivity",
        "plural": true,
        "selections": [
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "activityType",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sourceId",
            "storageKey": null
          },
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
            "name": "timestamp",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelSlug",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "Tarvel",
        "kind": "LinkedField",
        "name": "sharedTarvelsWithViewer",
        "plural": true,
        "selections": [
          (v4/*:: as any*/),
          (v7/*:: as any*/),
          (v5/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "routeName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "visibility",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "color",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "IconReaction",
            "kind": "LinkedField",
            "name": "iconReaction",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "kind",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "emojiNative",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "customReactionName",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "customReactionImageUrl",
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
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "UserDrawerContextUserQuery",
    "selections": (v8/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "UserDrawerContextUserQuery",
    "selections": (v8/*:: as any*/)
  },
  "params": {
    "cacheID": "00c85cde995e38e2003e867f862fe29e",
    "id": null,
    "metadata": {},
    "name": "UserDrawerContextUserQuery",
    "operationKind": "query",
    "text": "query UserDrawerContextUserQuery(\n  $id: ID!\n  $heatmapDays: Int!\n  $recentDays: Int!\n  $recentLimit: Int!\n) {\n  user(id: $id) {\n    id\n    displayName\n    fullName\n    bio\n    avatarUrl\n    email\n    isActive\n    lastLoginAt\n    createdAt\n    presenceStatus\n    timezone\n    linkedIdentities {\n      github {\n        login\n      }\n      slack {\n        userId\n        teamId\n        name\n      }\n    }\n  }\n  userProfile(userId: $id) {\n    userId\n    activityHeatmap(days: $heatmapDays) {\n      date\n      count\n      dominantActivityType\n    }\n    visibleRecentActivity(days: $recentDays, limit: $recentLimit) {\n      id\n      activityType\n      sourceId\n      title\n      timestamp\n      tarvelSlug\n    }\n    sharedTarvelsWithViewer {\n      id\n      name\n      displayName\n      routeName\n      visibility\n      color\n      iconReaction {\n        kind\n        emojiNative\n        customReactionName\n        customReactionImageUrl\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "1f22ef43282c070ec5844140308ff54b";

export default node;
