/**
 * @generated SignedSource<<03cb45e9d4ca0b53d0e196ecf4f5935d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useWorkspaceNeedsYouQuery$variables = Record<PropertyKey, never>;
export type useWorkspaceNeedsYouQuery$data = {
  readonly viewerSetupIntent: {
    readonly id: string;
    readonly startedAt: string;
    readonly status: string;
    readonly tarvelId: string;
  } | null | undefined;
  readonly workspaceNeedsYou: ReadonlyArray<{
    readonly appErrors: ReadonlyArray<{
      readonly appId: string;
      readonly lastSeenAt: string;
      readonly latestCapabilityKey: string | null | undefined;
      readonly latestCapabilityName: string | null | undefined;
      readonly latestCode: string | null | undefined;
      readonly latestKind: string | null | undefined;
      readonly latestMessage: string | null | undefined;
      readonly title: string;
      readonly totalGroups: number;
      readonly totalOccurrences: number;
    }>;
    readonly health: {
      readonly admins: ReadonlyArray<{
        readonly name: string | null | undefined;
        readonly userId: string;
      }>;
      readonly checkedAt: string;
      readonly problems: ReadonlyArray<{
        readonly detail: string | null | undefined;
        readonly fix: {
          readonly actions: ReadonlyArray<{
            readonly action: string | null | undefined;
            readonly command: string | null | undefined;
            readonly computer: string | null | undefined;
            readonly connectionId: string | null | undefined;
            readonly destructive: boolean | null | undefined;
            readonly kind: string;
            readonly label: string;
            readonly path: string | null | undefined;
            readonly prompt: string | null | undefined;
            readonly section: string | null | undefined;
          }>;
          readonly askAdmins: string | null | undefined;
          readonly audience: string;
          readonly viewerCanApply: boolean;
        };
        readonly id: string;
        readonly integrationType: string | null | undefined;
        readonly kind: string;
        readonly nextStep: string;
        readonly problem: string | null | undefined;
        readonly scope: string;
        readonly severity: string;
        readonly subject: {
          readonly id: string;
          readonly kind: string;
        } | null | undefined;
        readonly surfaces: ReadonlyArray<string>;
        readonly title: string;
      }>;
      readonly tarvelId: string;
      readonly unavailable: ReadonlyArray<string>;
      readonly viewerCanConfigure: boolean;
    } | null | undefined;
    readonly skillsToPrune: ReadonlyArray<{
      readonly createdAt: string;
      readonly lastRunAt: string | null | undefined;
      readonly skill: {
        readonly id: string;
        readonly slug: string;
        readonly title: string;
      };
    }>;
    readonly snoozes: ReadonlyArray<{
      readonly fingerprint: string;
      readonly problemKey: string;
      readonly tarvelId: string;
      readonly until: string;
    }>;
    readonly tarvelId: string;
    readonly unavailable: ReadonlyArray<string>;
  }>;
};
export type useWorkspaceNeedsYouQuery = {
  response: useWorkspaceNeedsYouQuery$data;
  variables: useWorkspaceNeedsYouQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelId",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "unavailable",
  "storageKey": null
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
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v5 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "TarvelNeedsYou",
    "kind": "LinkedField",
    "name": "workspaceNeedsYou",
    "plural": true,
    "selections": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelHealth",
        "kind": "LinkedField",
        "name": "health",
        "plural": false,
        "selections": [
          (v0/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "checkedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "viewerCanConfigure",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelHealthAdmin",
            "kind": "LinkedField",
            "name": "admins",
            "plural": true,
            "selections": [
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
                "name": "name",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelHealthProblem",
            "kind": "LinkedField",
            "name": "problems",
            "plural": true,
            "selections": [
              (v2/*:: as any*/),
              (v3/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "scope",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "severity",
                "storageKey": null
              },
              (v4/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "problem",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "detail",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "surfaces",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "integrationType",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "TarvelHealthSubject",
                "kind": "LinkedField",
                "name": "subject",
                "plural": false,
                "selections": [
                  (v3/*:: as any*/),
                  (v2/*:: as any*/)
                ],
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "nextStep",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "TarvelHealthFix",
                "kind": "LinkedField",
                "name": "fix",
                "plural": false,
                "selections": [
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "audience",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "viewerCanApply",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "askAdmins",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "concreteType": "TarvelHealthFixAction",
                    "kind": "LinkedField",
                    "name": "actions",
                    "plural": true,
                    "selections": [
                      (v3/*:: as any*/),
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
                        "name": "action",
                        "storageKey": null
                      },
                      {
                        "alias": null,
                        "args": null,
                        "kind": "ScalarField",
                        "name": "destructive",
                        "storageKey": null
                      },
                      {
                        "alias": null,
                        "args": null,
                        "kind": "ScalarField",
                        "name": "connectionId",
                        "storageKey": null
                      },
                      {
                        "alias": null,
                        "args": null,
                        "kind": "ScalarField",
                        "name": "command",
                        "storageKey": null
                      },
                      {
                        "alias": null,
                        "args": null,
                        "kind": "ScalarField",
                        "name": "computer",
                        "storageKey": null
                      },
                      {
                        "alias": null,
                        "args": null,
                        "kind": "ScalarField",
                        "name": "section",
                        "storageKey": null
                      },
                      {
                        "alias": null,
                        "args": null,
                        "kind": "ScalarField",
                        "name": "path",
                        "storageKey": null
                      },
                      {
                        "alias": null,
                        "args": null,
                        "kind": "ScalarField",
                        "name": "prompt",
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
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AppRuntimeErrorSummary",
        "kind": "LinkedField",
        "name": "appErrors",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "appId",
            "storageKey": null
          },
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "totalGroups",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "totalOccurrences",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastSeenAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "latestKind",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "latestCapabilityKey",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "latestCapabilityName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "latestCode",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "latestMessage",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ViewerTarvelProblemSnooze",
        "kind": "LinkedField",
        "name": "snoozes",
        "plural": true,
        "selections": [
          (v0/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "problemKey",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "fingerprint",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "until",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "SkillToPrune",
        "kind": "LinkedField",
        "name": "skillsToPrune",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "concreteType": "PrunableSkill",
            "kind": "LinkedField",
            "name": "skill",
            "plural": false,
            "selections": [
              (v2/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "slug",
                "storageKey": null
              },
              (v4/*:: as any*/)
            ],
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
            "name": "lastRunAt",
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
    "concreteType": "ViewerSetupIntent",
    "kind": "LinkedField",
    "name": "viewerSetupIntent",
    "plural": false,
    "selections": [
      (v2/*:: as any*/),
      (v0/*:: as any*/),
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
        "name": "startedAt",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "useWorkspaceNeedsYouQuery",
    "selections": (v5/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "useWorkspaceNeedsYouQuery",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "f979dd51b841cf9cfb02a0fbfb3ca5f8",
    "id": null,
    "metadata": {},
    "name": "useWorkspaceNeedsYouQuery",
    "operationKind": "query",
    "text": "query useWorkspaceNeedsYouQuery {\n  workspaceNeedsYou {\n    tarvelId\n    unavailable\n    health {\n      tarvelId\n      checkedAt\n      viewerCanConfigure\n      admins {\n        userId\n        name\n      }\n      unavailable\n      problems {\n        id\n        kind\n        scope\n        severity\n        title\n        problem\n        detail\n        surfaces\n        integrationType\n        subject {\n          kind\n          id\n        }\n        nextStep\n        fix {\n          audience\n          viewerCanApply\n          askAdmins\n          actions {\n            kind\n            label\n            action\n            destructive\n            connectionId\n            command\n            computer\n            section\n            path\n            prompt\n          }\n        }\n      }\n    }\n    appErrors {\n      appId\n      title\n      totalGroups\n      totalOccurrences\n      lastSeenAt\n      latestKind\n      latestCapabilityKey\n      latestCapabilityName\n      latestCode\n      latestMessage\n    }\n    snoozes {\n      tarvelId\n      problemKey\n      fingerprint\n      until\n    }\n    skillsToPrune {\n      skill {\n        id\n        slug\n        title\n      }\n      createdAt\n      lastRunAt\n    }\n  }\n  viewerSetupIntent {\n    id\n    tarvelId\n    status\n    startedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "8c399bfda806bdf805779a191b78fd04";

export default node;
