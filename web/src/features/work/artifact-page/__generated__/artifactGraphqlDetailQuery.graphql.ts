/**
 * @generated SignedSource<<ccc6d152ce750463c8677badd99b3f92>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDetailQuery$variables = {
  adapterId: string;
  appId: string;
  artifactId: string;
  artifactType: string;
  datatableId: string;
  documentId: string;
  functionId: string;
  isAdapter: boolean;
  isApp: boolean;
  isDatatable: boolean;
  isDocument: boolean;
  isFunction: boolean;
  isMeetingTranscript: boolean;
  isPlan: boolean;
  isSkill: boolean;
  isThread: boolean;
  isTodoList: boolean;
  isWebSearch: boolean;
  meetingTranscriptId: string;
  planId: string;
  skillId: string;
  threadId: string;
  todoListId: string;
  webSearchId: string;
  withChat: boolean;
};
export type artifactGraphqlDetailQuery$data = {
  readonly adapter?: {
    readonly id: string;
    readonly name: string | null | undefined;
  } | null | undefined;
  readonly app?: {
    readonly id: string;
    readonly presentation: string | null | undefined;
    readonly title: string | null | undefined;
    readonly versionKey: string | null | undefined;
  } | null | undefined;
  readonly artifactChat?: {
    readonly id: string;
    readonly replies: ReadonlyArray<{
      readonly actor: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly id: string;
      } | null | undefined;
      readonly actorUserId: string | null | undefined;
      readonly clientMessageId: string | null | undefined;
      readonly createdAt: string;
      readonly deletedAt: string | null | undefined;
      readonly editedAt: string | null | undefined;
      readonly id: string;
      readonly parentMessageId: string | null | undefined;
      readonly payload: unknown | null | undefined;
      readonly type: string;
    }>;
    readonly rootMessage: {
      readonly actor: {
        readonly avatarUrl: string | null | undefined;
        readonly displayName: string | null | undefined;
        readonly id: string;
      } | null | undefined;
      readonly actorUserId: string | null | undefined;
      readonly clientMessageId: string | null | undefined;
      readonly createdAt: string;
      readonly deletedAt: string | null | undefined;
      readonly editedAt: string | null | undefined;
      readonly id: string;
      readonly parentMessageId: string | null | undefined;
      readonly payload: unknown | null | undefined;
      readonly type: string;
    } | null | undefined;
    readonly rootMessageId: string | null | undefined;
    readonly tarvelId: string;
    readonly title: string | null | undefined;
    readonly unreadReplyCount: number | null | undefined;
  } | null | undefined;
  readonly artifactLocation: {
    readonly copiedFrom: {
      readonly artifactId: string;
      readonly sourceExists: boolean;
      readonly title: string | null | undefined;
    } | null | undefined;
    readonly editorPolicy: {
      readonly mode: string;
    } | null | undefined;
    readonly id: string;
    readonly managedByUserId: string | null | undefined;
    readonly reference: string | null | undefined;
    readonly tarvel: {
      readonly displayColor: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly id: string;
      readonly isMember: boolean | null | undefined;
      readonly isProtected: boolean | null | undefined;
      readonly name: string;
      readonly viewerRole: string | null | undefined;
      readonly visibility: string | null | undefined;
    };
    readonly viewerCanManage: boolean;
    readonly webUrl: string | null | undefined;
  } | null | undefined;
  readonly artifactThread?: {
    readonly connection: {
      readonly id: string;
      readonly name: string | null | undefined;
      readonly providerType: string | null | undefined;
    } | null | undefined;
    readonly id: string;
    readonly messages: ReadonlyArray<{
      readonly content: string | null | undefined;
      readonly deletedAt: string | null | undefined;
      readonly editedAt: string | null | undefined;
      readonly id: string;
      readonly senderRef: string | null | undefined;
      readonly sentAt: string | null | undefined;
    }>;
    readonly participants: ReadonlyArray<string> | null | undefined;
    readonly providerType: string | null | undefined;
    readonly replyTo: string | null | undefined;
    readonly topic: string | null | undefined;
  } | null | undefined;
  readonly datatable?: {
    readonly columns: ReadonlyArray<{
      readonly columnIndex: number;
      readonly columnType: string;
      readonly id: string;
      readonly name: string;
    }> | null | undefined;
    readonly description: string | null | undefined;
    readonly id: string;
    readonly name: string | null | undefined;
    readonly tags: ReadonlyArray<string> | null | undefined;
  } | null | undefined;
  readonly document?: {
    readonly artifactSubtype: {
      readonly key: string;
      readonly label: string;
    } | null | undefined;
    readonly canEdit: boolean | null | undefined;
    readonly content: string | null | undefined;
    readonly createdByWorkstreamId: string | null | undefined;
    readonly creator: {
      readonly displayName: string | null | undefined;
      readonly id: string;
    } | null | undefined;
    readonly documentPurpose: string | null | undefined;
    readonly id: string;
    readonly owner: {
      readonly displayName: string | null | undefined;
      readonly id: string;
    } | null | undefined;
    readonly revision: number | null | undefined;
    readonly tags: ReadonlyArray<string> | null | undefined;
    readonly title: string | null | undefined;
  } | null | undefined;
  readonly function?: {
    readonly definition: unknown | null | undefined;
    readonly description: string | null | undefined;
    readonly functionRuns: ReadonlyArray<{
      readonly id: string;
      readonly startedAt: string | null | undefined;
      readonly status: string | null | undefined;
    }>;
    readonly id: string;
    readonly name: string | null | undefined;
    readonly secretSlots: ReadonlyArray<string> | null | undefined;
  } | null | undefined;
  readonly meetingTranscript?: {
    readonly calendarEventId: string | null | undefined;
    readonly id: string;
    readonly occurrenceStartAt: string | null | undefined;
  } | null | undefined;
  readonly plan?: {
    readonly createdByWorkstreamId: string | null | undefined;
    readonly id: string;
    readonly relatedWorkstreams: ReadonlyArray<{
      readonly id: string;
    }>;
    readonly title: string | null | undefined;
  } | null | undefined;
  readonly skill?: {
    readonly autoLoad: boolean | null | undefined;
    readonly canEdit: boolean | null | undefined;
    readonly canManageAuthority: boolean | null | undefined;
    readonly currentVersion: {
      readonly id: string;
      readonly version: number;
    } | null | undefined;
    readonly description: string | null | undefined;
    readonly draft: {
      readonly autoLoad: boolean | null | undefined;
      readonly contentMarkdown: string | null | undefined;
      readonly description: string | null | undefined;
      readonly revision: number;
      readonly title: string | null | undefined;
    } | null | undefined;
    readonly id: string;
    readonly slug: string;
    readonly status: string;
    readonly suggestMode: string | null | undefined;
    readonly title: string | null | undefined;
    readonly versions: ReadonlyArray<{
      readonly contentHash: string | null | undefined;
      readonly createdAt: string | null | undefined;
      readonly id: string;
      readonly origin: string | null | undefined;
      readonly usageTotal: number | null | undefined;
      readonly version: number;
    }>;
  } | null | undefined;
  readonly todoList?: {
    readonly id: string;
    readonly title: string;
  } | null | undefined;
  readonly webSearch?: {
    readonly contentMarkdown: string | null | undefined;
    readonly error: string | null | undefined;
    readonly id: string;
    readonly model: string | null | undefined;
    readonly origin: string | null | undefined;
    readonly query: string | null | undefined;
    readonly searchedAt: string | null | undefined;
    readonly sources: ReadonlyArray<{
      readonly title: string | null | undefined;
      readonly type: string | null | undefined;
      readonly url: string | null | undefined;
    }> | null | undefined;
    readonly status: string | null | undefined;
    readonly title: string | null | undefined;
  } | null | undefined;
};
export type artifactGraphqlDetailQuery = {
  response: artifactGraphqlDetailQuery$data;
  variables: artifactGraphqlDetailQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "adapterId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "appId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "artifactId"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "artifactType"
},
v4 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "datatableId"
},
v5 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "documentId"
},
v6 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "functionId"
},
v7 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isAdapter"
},
v8 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isApp"
},
v9 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isDatatable"
},
v10 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isDocument"
},
v11 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isFunction"
},
v12 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isMeetingTranscript"
},
v13 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isPlan"
},
v14 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isSkill"
},
v15 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isThread"
},
v16 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isTodoList"
},
v17 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "isWebSearch"
},
v18 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "meetingTranscriptId"
},
v19 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "planId"
},
v20 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "skillId"
},
v21 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "threadId"
},
v22 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "todoListId"
},
v23 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "webSearchId"
},
v24 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "withChat"
},
v25 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v26 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v27 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v28 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "description",
  "storageKey": null
},
v29 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "status",
  "storageKey": null
},
v30 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "revision",
  "storageKey": null
},
v31 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "content",
  "storageKey": null
},
v32 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tags",
  "storageKey": null
},
v33 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v34 = [
  (v25/*:: as any*/),
  (v33/*:: as any*/)
],
v35 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "canEdit",
  "storageKey": null
},
v36 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "createdByWorkstreamId",
  "storageKey": null
},
v37 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "autoLoad",
  "storageKey": null
},
v38 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "version",
  "storageKey": null
},
v39 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "contentMarkdown",
  "storageKey": null
},
v40 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "origin",
  "storageKey": null
},
v41 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "createdAt",
  "storageKey": null
},
v42 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "type",
  "storageKey": null
},
v43 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "providerType",
  "storageKey": null
},
v44 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "editedAt",
  "storageKey": null
},
v45 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "deletedAt",
  "storageKey": null
},
v46 = [
  {
    "kind": "Variable",
    "name": "artifactId",
    "variableName": "artifactId"
  },
  {
    "kind": "Variable",
    "name": "artifactType",
    "variableName": "artifactType"
  }
],
v47 = [
  (v25/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "clientMessageId",
    "storageKey": null
  },
  (v42/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "payload",
    "storageKey": null
  },
  (v41/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "actorUserId",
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
      (v25/*:: as any*/),
      (v33/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "avatarUrl",
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "parentMessageId",
    "storageKey": null
  },
  (v45/*:: as any*/),
  (v44/*:: as any*/)
],
v48 = [
  {
    "condition": "isApp",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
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
          (v25/*:: as any*/),
          (v26/*:: as any*/),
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
            "kind": "ScalarField",
            "name": "versionKey",
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ]
  },
  {
    "condition": "isAdapter",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "id",
            "variableName": "adapterId"
          }
        ],
        "concreteType": "Adapter",
        "kind": "LinkedField",
        "name": "adapter",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          (v27/*:: as any*/)
        ],
        "storageKey": null
      }
    ]
  },
  {
    "condition": "isFunction",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "id",
            "variableName": "functionId"
          }
        ],
        "concreteType": "ToolFunction",
        "kind": "LinkedField",
        "name": "function",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          (v27/*:: as any*/),
          (v28/*:: as any*/),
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
            "name": "secretSlots",
            "storageKey": null
          },
          {
            "alias": null,
            "args": [
              {
                "kind": "Literal",
                "name": "limit",
                "value": 50
              }
            ],
            "concreteType": "FunctionRun",
            "kind": "LinkedField",
            "name": "functionRuns",
            "plural": true,
            "selections": [
              (v25/*:: as any*/),
              (v29/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "startedAt",
                "storageKey": null
              }
            ],
            "storageKey": "functionRuns(limit:50)"
          }
        ],
        "storageKey": null
      }
    ]
  },
  {
    "condition": "isDocument",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "id",
            "variableName": "documentId"
          }
        ],
        "concreteType": "Document",
        "kind": "LinkedField",
        "name": "document",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          (v26/*:: as any*/),
          (v30/*:: as any*/),
          (v31/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "documentPurpose",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "ArtifactSubtype",
            "kind": "LinkedField",
            "name": "artifactSubtype",
            "plural": false,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "key",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "label",
                "storageKey": null
              }
            ],
            "storageKey": null
          },
          (v32/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "concreteType": "User",
            "kind": "LinkedField",
            "name": "owner",
            "plural": false,
            "selections": (v34/*:: as any*/),
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "User",
            "kind": "LinkedField",
            "name": "creator",
            "plural": false,
            "selections": (v34/*:: as any*/),
            "storageKey": null
          },
          (v35/*:: as any*/),
          (v36/*:: as any*/)
        ],
        "storageKey": null
      }
    ]
  },
  {
    "condition": "isSkill",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "id",
            "variableName": "skillId"
          }
        ],
        "concreteType": "Skill",
        "kind": "LinkedField",
        "name": "skill",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "slug",
            "storageKey": null
          },
          (v26/*:: as any*/),
          (v28/*:: as any*/),
          (v29/*:: as any*/),
          (v37/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "suggestMode",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "SkillVersion",
            "kind": "LinkedField",
            "name": "currentVersion",
            "plural": false,
            "selections": [
              (v25/*:: as any*/),
              (v38/*:: as any*/)
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "SkillDraft",
            "kind": "LinkedField",
            "name": "draft",
            "plural": false,
            "selections": [
              (v26/*:: as any*/),
              (v28/*:: as any*/),
              (v39/*:: as any*/),
              (v37/*:: as any*/),
              (v30/*:: as any*/)
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "SkillVersion",
            "kind": "LinkedField",
            "name": "versions",
            "plural": true,
            "selections": [
              (v25/*:: as any*/),
              (v38/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "contentHash",
                "storageKey": null
              },
              (v40/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "usageTotal",
                "storageKey": null
              },
              (v41/*:: as any*/)
            ],
            "storageKey": null
          },
          (v35/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "canManageAuthority",
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ]
  },
  {
    "condition": "isPlan",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "id",
            "variableName": "planId"
          }
        ],
        "concreteType": "Plan",
        "kind": "LinkedField",
        "name": "plan",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          (v26/*:: as any*/),
          (v36/*:: as any*/),
          {
            "alias": null,
            "args": [
              {
                "kind": "Literal",
                "name": "first",
                "value": 25
              }
            ],
            "concreteType": "Workstream",
            "kind": "LinkedField",
            "name": "relatedWorkstreams",
            "plural": true,
            "selections": [
              (v25/*:: as any*/)
            ],
            "storageKey": "relatedWorkstreams(first:25)"
          }
        ],
        "storageKey": null
      }
    ]
  },
  {
    "condition": "isWebSearch",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "id",
            "variableName": "webSearchId"
          }
        ],
        "concreteType": "WebSearch",
        "kind": "LinkedField",
        "name": "webSearch",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          (v26/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "query",
            "storageKey": null
          },
          (v39/*:: as any*/),
          (v29/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "searchedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "model",
            "storageKey": null
          },
          (v40/*:: as any*/),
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
            "concreteType": "WebSearchSource",
            "kind": "LinkedField",
            "name": "sources",
            "plural": true,
            "selections": [
              (v42/*:: as any*/),
              (v26/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "url",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ]
  },
  {
    "condition": "isDatatable",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "id",
            "variableName": "datatableId"
          }
        ],
        "concreteType": "Datatable",
        "kind": "LinkedField",
        "name": "datatable",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          (v27/*:: as any*/),
          (v28/*:: as any*/),
          (v32/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "concreteType": "DatatableColumn",
            "kind": "LinkedField",
            "name": "columns",
            "plural": true,
            "selections": [
              (v25/*:: as any*/),
              (v27/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "columnType",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "columnIndex",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ]
  },
  {
    "condition": "isThread",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "id",
            "variableName": "threadId"
          }
        ],
        "concreteType": "ArtifactThread",
        "kind": "LinkedField",
        "name": "artifactThread",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "topic",
            "storageKey": null
          },
          (v43/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "concreteType": "ArtifactThreadConnection",
            "kind": "LinkedField",
            "name": "connection",
            "plural": false,
            "selections": [
              (v25/*:: as any*/),
              (v27/*:: as any*/),
              (v43/*:: as any*/)
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "participants",
            "storageKey": null
          },
          {
            "alias": null,
            "args": [
              {
                "kind": "Literal",
                "name": "includeDeleted",
                "value": true
              }
            ],
            "concreteType": "ArtifactThreadMessage",
            "kind": "LinkedField",
            "name": "messages",
            "plural": true,
            "selections": [
              (v25/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "senderRef",
                "storageKey": null
              },
              (v31/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "sentAt",
                "storageKey": null
              },
              (v44/*:: as any*/),
              (v45/*:: as any*/)
            ],
            "storageKey": "messages(includeDeleted:true)"
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "replyTo",
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ]
  },
  {
    "condition": "isTodoList",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "id",
            "variableName": "todoListId"
          }
        ],
        "concreteType": "TodoList",
        "kind": "LinkedField",
        "name": "todoList",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          (v26/*:: as any*/)
        ],
        "storageKey": null
      }
    ]
  },
  {
    "condition": "isMeetingTranscript",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": [
          {
            "kind": "Variable",
            "name": "id",
            "variableName": "meetingTranscriptId"
          }
        ],
        "concreteType": "MeetingTranscript",
        "kind": "LinkedField",
        "name": "meetingTranscript",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "calendarEventId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "occurrenceStartAt",
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ]
  },
  {
    "alias": null,
    "args": (v46/*:: as any*/),
    "concreteType": "ArtifactLocation",
    "kind": "LinkedField",
    "name": "artifactLocation",
    "plural": false,
    "selections": [
      (v25/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "managedByUserId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanManage",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ArtifactCopiedFrom",
        "kind": "LinkedField",
        "name": "copiedFrom",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "artifactId",
            "storageKey": null
          },
          (v26/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "sourceExists",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ArtifactEditorPolicy",
        "kind": "LinkedField",
        "name": "editorPolicy",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "mode",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "reference",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "webUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "Tarvel",
        "kind": "LinkedField",
        "name": "tarvel",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          (v27/*:: as any*/),
          (v33/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "displayColor",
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
            "name": "isProtected",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "isMember",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "viewerRole",
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "condition": "withChat",
    "kind": "Condition",
    "passingValue": true,
    "selections": [
      {
        "alias": null,
        "args": (v46/*:: as any*/),
        "concreteType": "ArtifactChat",
        "kind": "LinkedField",
        "name": "artifactChat",
        "plural": false,
        "selections": [
          (v25/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "rootMessageId",
            "storageKey": null
          },
          (v26/*:: as any*/),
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
            "name": "unreadReplyCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelMessage",
            "kind": "LinkedField",
            "name": "rootMessage",
            "plural": false,
            "selections": (v47/*:: as any*/),
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelMessage",
            "kind": "LinkedField",
            "name": "replies",
            "plural": true,
            "selections": (v47/*:: as any*/),
            "storageKey": null
          }
        ],
        "storageKey": null
      }
    ]
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v4/*:: as any*/),
      (v5/*:: as any*/),
      (v6/*:: as any*/),
      (v7/*:: as any*/),
      (v8/*:: as any*/),
      (v9/*:: as any*/),
      (v10/*:: as any*/),
      (v11/*:: as any*/),
      (v12/*:: as any*/),
      (v13/*:: as any*/),
      (v14/*:: as any*/),
      (v15/*:: as any*/),
      (v16/*:: as any*/),
      (v17/*:: as any*/),
      (v18/*:: as any*/),
      (v19/*:: as any*/),
      (v20/*:: as any*/),
      (v21/*:: as any*/),
      (v22/*:: as any*/),
      (v23/*:: as any*/),
      (v24/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlDetailQuery",
    "selections": (v48/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      (v24/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v6/*:: as any*/),
      (v5/*:: as any*/),
      (v20/*:: as any*/),
      (v19/*:: as any*/),
      (v23/*:: as any*/),
      (v4/*:: as any*/),
      (v21/*:: as any*/),
      (v22/*:: as any*/),
      (v18/*:: as any*/),
      (v8/*:: as any*/),
      (v7/*:: as any*/),
      (v11/*:: as any*/),
      (v10/*:: as any*/),
      (v14/*:: as any*/),
      (v13/*:: as any*/),
      (v17/*:: as any*/),
      (v9/*:: as any*/),
      (v15/*:: as any*/),
      (v16/*:: as any*/),
      (v12/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlDetailQuery",
    "selections": (v48/*:: as any*/)
  },
  "params": {
    "cacheID": "2fbcebf32912bd05820312681e6ce387",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDetailQuery",
    "operationKind": "query",
    "text": "query artifactGraphqlDetailQuery(\n  $artifactId: ID!\n  $artifactType: String!\n  $withChat: Boolean!\n  $appId: ID!\n  $adapterId: ID!\n  $functionId: ID!\n  $documentId: ID!\n  $skillId: ID!\n  $planId: ID!\n  $webSearchId: ID!\n  $datatableId: ID!\n  $threadId: ID!\n  $todoListId: ID!\n  $meetingTranscriptId: ID!\n  $isApp: Boolean!\n  $isAdapter: Boolean!\n  $isFunction: Boolean!\n  $isDocument: Boolean!\n  $isSkill: Boolean!\n  $isPlan: Boolean!\n  $isWebSearch: Boolean!\n  $isDatatable: Boolean!\n  $isThread: Boolean!\n  $isTodoList: Boolean!\n  $isMeetingTranscript: Boolean!\n) {\n  app(id: $appId) @include(if: $isApp) {\n    id\n    title\n    presentation\n    versionKey\n  }\n  adapter(id: $adapterId) @include(if: $isAdapter) {\n    id\n    name\n  }\n  function(id: $functionId) @include(if: $isFunction) {\n    id\n    name\n    description\n    definition\n    secretSlots\n    functionRuns(limit: 50) {\n      id\n      status\n      startedAt\n    }\n  }\n  document(id: $documentId) @include(if: $isDocument) {\n    id\n    title\n    revision\n    content\n    documentPurpose\n    artifactSubtype {\n      key\n      label\n    }\n    tags\n    owner {\n      id\n      displayName\n    }\n    creator {\n      id\n      displayName\n    }\n    canEdit\n    createdByWorkstreamId\n  }\n  skill(id: $skillId) @include(if: $isSkill) {\n    id\n    slug\n    title\n    description\n    status\n    autoLoad\n    suggestMode\n    currentVersion {\n      id\n      version\n    }\n    draft {\n      title\n      description\n      contentMarkdown\n      autoLoad\n      revision\n    }\n    versions {\n      id\n      version\n      contentHash\n      origin\n      usageTotal\n      createdAt\n    }\n    canEdit\n    canManageAuthority\n  }\n  plan(id: $planId) @include(if: $isPlan) {\n    id\n    title\n    createdByWorkstreamId\n    relatedWorkstreams(first: 25) {\n      id\n    }\n  }\n  webSearch(id: $webSearchId) @include(if: $isWebSearch) {\n    id\n    title\n    query\n    contentMarkdown\n    status\n    searchedAt\n    model\n    origin\n    error\n    sources {\n      type\n      title\n      url\n    }\n  }\n  datatable(id: $datatableId) @include(if: $isDatatable) {\n    id\n    name\n    description\n    tags\n    columns {\n      id\n      name\n      columnType\n      columnIndex\n    }\n  }\n  artifactThread(id: $threadId) @include(if: $isThread) {\n    id\n    topic\n    providerType\n    connection {\n      id\n      name\n      providerType\n    }\n    participants\n    messages(includeDeleted: true) {\n      id\n      senderRef\n      content\n      sentAt\n      editedAt\n      deletedAt\n    }\n    replyTo\n  }\n  todoList(id: $todoListId) @include(if: $isTodoList) {\n    id\n    title\n  }\n  meetingTranscript(id: $meetingTranscriptId) @include(if: $isMeetingTranscript) {\n    id\n    calendarEventId\n    occurrenceStartAt\n  }\n  artifactLocation(artifactId: $artifactId, artifactType: $artifactType) {\n    id\n    managedByUserId\n    viewerCanManage\n    copiedFrom {\n      artifactId\n      title\n      sourceExists\n    }\n    editorPolicy {\n      mode\n    }\n    reference\n    webUrl\n    tarvel {\n      id\n      name\n      displayName\n      displayColor\n      visibility\n      isProtected\n      isMember\n      viewerRole\n    }\n  }\n  artifactChat(artifactId: $artifactId, artifactType: $artifactType) @include(if: $withChat) {\n    id\n    rootMessageId\n    title\n    tarvelId\n    unreadReplyCount\n    rootMessage {\n      id\n      clientMessageId\n      type\n      payload\n      createdAt\n      actorUserId\n      actor {\n        id\n        displayName\n        avatarUrl\n      }\n      parentMessageId\n      deletedAt\n      editedAt\n    }\n    replies {\n      id\n      clientMessageId\n      type\n      payload\n      createdAt\n      actorUserId\n      actor {\n        id\n        displayName\n        avatarUrl\n      }\n      parentMessageId\n      deletedAt\n      editedAt\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "63a0fb22e84128449d33ef83f974936b";

export default node;
