/**
 * @generated SignedSource<<6786a37901e6aabb1e16db720fb33e10>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlAppPropertiesQuery$variables = {
  appId: string;
};
export type artifactGraphqlAppPropertiesQuery$data = {
  readonly app: {
    readonly description: string | null | undefined;
    readonly id: string;
    readonly presentation: string | null | undefined;
    readonly properties: {
      readonly accessSummary: {
        readonly assistants: ReadonlyArray<string>;
        readonly connections: ReadonlyArray<{
          readonly asksFirst: boolean;
          readonly details: string | null | undefined;
          readonly itemId: string | null | undefined;
          readonly itemType: string;
          readonly kind: string | null | undefined;
          readonly live: boolean;
          readonly outside: boolean;
          readonly ownOnly: boolean;
          readonly verbs: ReadonlyArray<string>;
        }>;
        readonly creates: ReadonlyArray<{
          readonly what: string;
          readonly where: string | null | undefined;
        }>;
        readonly sendsOutside: boolean;
        readonly workspaceOnlyReason: string | null | undefined;
      };
      readonly activePublicationId: string | null | undefined;
      readonly appearance: {
        readonly blockedReason: string | null | undefined;
        readonly canManageTheme: boolean;
        readonly preset: string | null | undefined;
        readonly theme: {
          readonly appId: string;
          readonly assignmentRevision: number | null | undefined;
          readonly canEditSource: boolean;
          readonly definition: unknown | null | undefined;
          readonly followState: string;
          readonly themeId: string | null | undefined;
          readonly themeName: string | null | undefined;
          readonly themeVersion: number | null | undefined;
          readonly themeVersionId: string | null | undefined;
        } | null | undefined;
      } | null | undefined;
      readonly authorityDigest: string | null | undefined;
      readonly externalAccess: {
        readonly enabled: boolean;
        readonly generalAccess: string;
        readonly recipients: ReadonlyArray<{
          readonly email: string;
          readonly id: string;
          readonly status: string;
        }>;
        readonly shareUrl: string | null | undefined;
      } | null | undefined;
      readonly manifestVersion: number | null | undefined;
      readonly permissionGroups: ReadonlyArray<{
        readonly audienceLabels: ReadonlyArray<string>;
        readonly guestReadWhenShared: boolean;
        readonly id: string;
        readonly label: string;
        readonly notes: ReadonlyArray<string>;
        readonly risk: string;
        readonly scopeSummary: string | null | undefined;
      }>;
      readonly publication: {
        readonly audience: string | null | undefined;
        readonly capabilities: ReadonlyArray<string>;
        readonly publishedAt: string | null | undefined;
        readonly releaseId: string | null | undefined;
      } | null | undefined;
      readonly revision: number;
      readonly workflows: ReadonlyArray<{
        readonly id: string;
        readonly name: string;
        readonly reviewedAt: string | null | undefined;
        readonly runs: ReadonlyArray<{
          readonly effects: ReadonlyArray<{
            readonly id: string;
            readonly outcome: string;
            readonly provider: string;
            readonly summary: string;
          }>;
          readonly error: string | null | undefined;
          readonly id: string;
          readonly startedAt: string | null | undefined;
          readonly status: string;
        }>;
      }>;
    } | null | undefined;
    readonly title: string | null | undefined;
  } | null | undefined;
};
export type artifactGraphqlAppPropertiesQuery = {
  response: artifactGraphqlAppPropertiesQuery$data;
  variables: artifactGraphqlAppPropertiesQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "appId"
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
  "name": "status",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "appId"
      }
    ],
    "concreteType": "App",
    "kind": "LinkedField",
    "name": "app",
    "plural": false,
    "selections": [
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
        "name": "description",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "presentation",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AppProperties",
        "kind": "LinkedField",
        "name": "properties",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "revision",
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
            "name": "activePublicationId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "authorityDigest",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "AppPropertiesPublication",
            "kind": "LinkedField",
            "name": "publication",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "releaseId",
                "storageKey": null
              },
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
                "name": "publishedAt",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "capabilities",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "AppAppearance",
            "kind": "LinkedField",
            "name": "appearance",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "preset",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "canManageTheme",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "blockedReason",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "AppAppearanceTheme",
                "kind": "LinkedField",
                "name": "theme",
                "plural": false,
                "selections": [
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
                    "name": "themeId",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "themeVersionId",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "themeVersion",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "themeName",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "assignmentRevision",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "followState",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "definition",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "canEditSource",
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
            "concreteType": "AppPermissionGroup",
            "kind": "LinkedField",
            "name": "permissionGroups",
            "plural": true,
            "selections": [
              (v1/*:: as any*/),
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
                "name": "risk",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "scopeSummary",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "guestReadWhenShared",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "audienceLabels",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "notes",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "AppAccessSummary",
            "kind": "LinkedField",
            "name": "accessSummary",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "concreteType": "AppAccessConnection",
                "kind": "LinkedField",
                "name": "connections",
                "plural": true,
                "selections": [
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "itemType",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "itemId",
                    "storageKey": null
                  },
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
                    "name": "details",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "verbs",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "outside",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "live",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "ownOnly",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "asksFirst",
                    "storageKey": null
                  }
                ],
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "AppAccessCreate",
                "kind": "LinkedField",
                "name": "creates",
                "plural": true,
                "selections": [
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "what",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "where",
                    "storageKey": null
                  }
                ],
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "sendsOutside",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "workspaceOnlyReason",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "assistants",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "AppExternalAccess",
            "kind": "LinkedField",
            "name": "externalAccess",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "enabled",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "shareUrl",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "generalAccess",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "AppExternalAccessRecipient",
                "kind": "LinkedField",
                "name": "recipients",
                "plural": true,
                "selections": [
                  (v1/*:: as any*/),
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "email",
                    "storageKey": null
                  },
                  (v2/*:: as any*/)
                ],
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "AppWorkflow",
            "kind": "LinkedField",
            "name": "workflows",
            "plural": true,
            "selections": [
              (v1/*:: as any*/),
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
                "name": "reviewedAt",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "concreteType": "AppWorkflowRun",
                "kind": "LinkedField",
                "name": "runs",
                "plural": true,
                "selections": [
                  (v1/*:: as any*/),
                  (v2/*:: as any*/),
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "startedAt",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "kind": "ScalarField",
                    "name": "error",
                    "storageKey": null
                  },
                  {
                    "alias": null,
                    "args": null,
                    "concreteType": "AppWorkflowEffect",
                    "kind": "LinkedField",
                    "name": "effects",
                    "plural": true,
                    "selections": [
                      (v1/*:: as any*/),
                      {
                        "alias": null,
                        "args": null,
                        "kind": "ScalarField",
                        "name": "provider",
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
                        "name": "outcome",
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
    "name": "artifactGraphqlAppPropertiesQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlAppPropertiesQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "47eb1e81e36c56ef1e2b976053fb799d",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlAppPropertiesQuery",
    "operationKind": "query",
    "text": "query artifactGraphqlAppPropertiesQuery(\n  $appId: ID!\n) {\n  app(id: $appId) {\n    id\n    title\n    description\n    presentation\n    properties {\n      revision\n      manifestVersion\n      activePublicationId\n      authorityDigest\n      publication {\n        releaseId\n        audience\n        publishedAt\n        capabilities\n      }\n      appearance {\n        preset\n        canManageTheme\n        blockedReason\n        theme {\n          appId\n          themeId\n          themeVersionId\n          themeVersion\n          themeName\n          assignmentRevision\n          followState\n          definition\n          canEditSource\n        }\n      }\n      permissionGroups {\n        id\n        label\n        risk\n        scopeSummary\n        guestReadWhenShared\n        audienceLabels\n        notes\n      }\n      accessSummary {\n        connections {\n          itemType\n          itemId\n          kind\n          details\n          verbs\n          outside\n          live\n          ownOnly\n          asksFirst\n        }\n        creates {\n          what\n          where\n        }\n        sendsOutside\n        workspaceOnlyReason\n        assistants\n      }\n      externalAccess {\n        enabled\n        shareUrl\n        generalAccess\n        recipients {\n          id\n          email\n          status\n        }\n      }\n      workflows {\n        id\n        name\n        reviewedAt\n        runs {\n          id\n          status\n          startedAt\n          error\n          effects {\n            id\n            provider\n            summary\n            outcome\n          }\n        }\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "6b5e900922c6917e8d000df9dc464648";

export default node;
