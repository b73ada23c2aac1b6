/**
 * @generated SignedSource<<e8a6a494ac7d1d047cca5e03730777b2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlPublishSkillDraftMutation$variables = {
  expectedRevision: number;
  skillId: string;
};
export type artifactGraphqlPublishSkillDraftMutation$data = {
  readonly publishSkillDraft: {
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
export type artifactGraphqlPublishSkillDraftMutation = {
  response: artifactGraphqlPublishSkillDraftMutation$data;
  variables: artifactGraphqlPublishSkillDraftMutation$variables;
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
  "name": "skillId"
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
  "name": "title",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "description",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "autoLoad",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "version",
  "storageKey": null
},
v7 = [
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
        "name": "skillId",
        "variableName": "skillId"
      }
    ],
    "concreteType": "Skill",
    "kind": "LinkedField",
    "name": "publishSkillDraft",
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
      (v3/*:: as any*/),
      (v4/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
        "storageKey": null
      },
      (v5/*:: as any*/),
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
          (v2/*:: as any*/),
          (v6/*:: as any*/)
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
          (v3/*:: as any*/),
          (v4/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "contentMarkdown",
            "storageKey": null
          },
          (v5/*:: as any*/),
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
          (v2/*:: as any*/),
          (v6/*:: as any*/),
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
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlPublishSkillDraftMutation",
    "selections": (v7/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlPublishSkillDraftMutation",
    "selections": (v7/*:: as any*/)
  },
  "params": {
    "cacheID": "a86feb44bd2c4c550a2211ebbe346206",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlPublishSkillDraftMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlPublishSkillDraftMutation(\n  $skillId: ID!\n  $expectedRevision: Int!\n) {\n  publishSkillDraft(skillId: $skillId, expectedRevision: $expectedRevision) {\n    id\n    slug\n    title\n    description\n    status\n    autoLoad\n    suggestMode\n    currentVersion {\n      id\n      version\n    }\n    draft {\n      title\n      description\n      contentMarkdown\n      autoLoad\n      revision\n    }\n    versions {\n      id\n      version\n      contentHash\n      origin\n      usageTotal\n      createdAt\n    }\n    canEdit\n    canManageAuthority\n  }\n}\n"
  }
};
})();

(node as any).hash = "4447b18573251628cf8d125144daadee";

export default node;
