/**
 * @generated SignedSource<<4178bde5396bf0b7e19c0a9ef0e9c094>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlSetSkillCurrentVersionMutation$variables = {
  skillId: string;
  version: number;
};
export type artifactGraphqlSetSkillCurrentVersionMutation$data = {
  readonly setSkillCurrentVersion: {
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
export type artifactGraphqlSetSkillCurrentVersionMutation = {
  response: artifactGraphqlSetSkillCurrentVersionMutation$data;
  variables: artifactGraphqlSetSkillCurrentVersionMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "skillId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "version"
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
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "description",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "autoLoad",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "version",
  "storageKey": null
},
v6 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "skillId",
        "variableName": "skillId"
      },
      {
        "kind": "Variable",
        "name": "version",
        "variableName": "version"
      }
    ],
    "concreteType": "Skill",
    "kind": "LinkedField",
    "name": "setSkillCurrentVersion",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "slug",
        "storageKey": null
      },
      (v2/*:: as any*/),
      (v3/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
        "storageKey": null
      },
      (v4/*:: as any*/),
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
          (v1/*:: as any*/),
          (v5/*:: as any*/)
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
          (v2/*:: as any*/),
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "contentMarkdown",
            "storageKey": null
          },
          (v4/*:: as any*/),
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
          (v1/*:: as any*/),
          (v5/*:: as any*/),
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlSetSkillCurrentVersionMutation",
    "selections": (v6/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlSetSkillCurrentVersionMutation",
    "selections": (v6/*:: as any*/)
  },
  "params": {
    "cacheID": "8dd64040b4e7f58f37628b4dbbce5e0e",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlSetSkillCurrentVersionMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlSetSkillCurrentVersionMutation(\n  $skillId: ID!\n  $version: Int!\n) {\n  setSkillCurrentVersion(skillId: $skillId, version: $version) {\n    id\n    slug\n    title\n    description\n    status\n    autoLoad\n    suggestMode\n    currentVersion {\n      id\n      version\n    }\n    draft {\n      title\n      description\n      contentMarkdown\n      autoLoad\n      revision\n    }\n    versions {\n      id\n      version\n      contentHash\n      origin\n      usageTotal\n      createdAt\n    }\n    canEdit\n    canManageAuthority\n  }\n}\n"
  }
};
})();

(node as any).hash = "de158dbfa7065a30004280b9059b379f";

export default node;
