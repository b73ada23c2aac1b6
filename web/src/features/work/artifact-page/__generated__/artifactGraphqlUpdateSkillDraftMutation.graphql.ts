/**
 * @generated SignedSource<<060ec2682b2c5fd39064e0278ad8e622>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type SkillDraftInput = {
  autoLoad?: boolean | null | undefined;
  contentMarkdown?: string | null | undefined;
  description?: string | null | undefined;
  title?: string | null | undefined;
};
export type artifactGraphqlUpdateSkillDraftMutation$variables = {
  expectedRevision: number;
  input: SkillDraftInput;
  skillId: string;
};
export type artifactGraphqlUpdateSkillDraftMutation$data = {
  readonly updateSkillDraft: {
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
};
export type artifactGraphqlUpdateSkillDraftMutation = {
  response: artifactGraphqlUpdateSkillDraftMutation$data;
  variables: artifactGraphqlUpdateSkillDraftMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedRevision"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "input"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "skillId"
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "description",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "autoLoad",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "version",
  "storageKey": null
},
v8 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "expectedRevision",
        "variableName": "expectedRevision"
      },
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      },
      {
        "kind": "Variable",
        "name": "skillId",
        "variableName": "skillId"
      }
    ],
    "concreteType": "Skill",
    "kind": "LinkedField",
    "name": "updateSkillDraft",
    "plural": false,
    "selections": [
      (v3/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "slug",
        "storageKey": null
      },
      (v4/*:: as any*/),
      (v5/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
        "storageKey": null
      },
      (v6/*:: as any*/),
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
          (v3/*:: as any*/),
          (v7/*:: as any*/)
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
          (v4/*:: as any*/),
          (v5/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "contentMarkdown",
            "storageKey": null
          },
          (v6/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "revision",
            "storageKey": null
          }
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
          (v3/*:: as any*/),
          (v7/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "contentHash",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "origin",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "usageTotal",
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
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "canEdit",
        "storageKey": null
      },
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
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlUpdateSkillDraftMutation",
    "selections": (v8/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlUpdateSkillDraftMutation",
    "selections": (v8/*:: as any*/)
  },
  "params": {
    "cacheID": "b42e911f82d15321947993919f8ee0a5",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlUpdateSkillDraftMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlUpdateSkillDraftMutation(\n  $skillId: ID!\n  $expectedRevision: Int!\n  $input: SkillDraftInput!\n) {\n  updateSkillDraft(skillId: $skillId, expectedRevision: $expectedRevision, input: $input) {\n    id\n    slug\n    title\n    description\n    status\n    autoLoad\n    suggestMode\n    currentVersion {\n      id\n      version\n    }\n    draft {\n      title\n      description\n      contentMarkdown\n      autoLoad\n      revision\n    }\n    versions {\n      id\n      version\n      contentHash\n      origin\n      usageTotal\n      createdAt\n    }\n    canEdit\n    canManageAuthority\n  }\n}\n"
  }
};
})();

(node as any).hash = "946c9fe71c4ca53ecd2a888f1b53c86c";

export default node;
