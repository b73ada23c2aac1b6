/**
 * @generated SignedSource<<8dd8f3f7c80411349777c2d302c37488>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlSetSkillStatusMutation$variables = {
  expectedCurrentVersionId?: string | null | undefined;
  skillId: string;
  status: string;
};
export type artifactGraphqlSetSkillStatusMutation$data = {
  readonly setSkillStatus: {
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
export type artifactGraphqlSetSkillStatusMutation = {
  response: artifactGraphqlSetSkillStatusMutation$data;
  variables: artifactGraphqlSetSkillStatusMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedCurrentVersionId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "skillId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "status"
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
        "name": "expectedCurrentVersionId",
        "variableName": "expectedCurrentVersionId"
      },
      {
        "kind": "Variable",
        "name": "skillId",
        "variableName": "skillId"
      },
      {
        "kind": "Variable",
        "name": "status",
        "variableName": "status"
      }
    ],
    "concreteType": "Skill",
    "kind": "LinkedField",
    "name": "setSkillStatus",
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
    "name": "artifactGraphqlSetSkillStatusMutation",
    "selections": (v8/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "artifactGraphqlSetSkillStatusMutation",
    "selections": (v8/*:: as any*/)
  },
  "params": {
    "cacheID": "11071c724c6225aeb5f46df905fe47b0",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlSetSkillStatusMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlSetSkillStatusMutation(\n  $skillId: ID!\n  $status: String!\n  $expectedCurrentVersionId: ID\n) {\n  setSkillStatus(skillId: $skillId, status: $status, expectedCurrentVersionId: $expectedCurrentVersionId) {\n    id\n    slug\n    title\n    description\n    status\n    autoLoad\n    suggestMode\n    currentVersion {\n      id\n      version\n    }\n    draft {\n      title\n      description\n      contentMarkdown\n      autoLoad\n      revision\n    }\n    versions {\n      id\n      version\n      contentHash\n      origin\n      usageTotal\n      createdAt\n    }\n    canEdit\n    canManageAuthority\n  }\n}\n"
  }
};
})();

(node as any).hash = "0ba1a66a1efeb41fac041c0ea1a276ae";

export default node;
