/**
 * @generated SignedSource<<bbf946b74d5bdfb617cbaf99b86854b4>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type artifactGraphqlSkillFields$data = {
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
  readonly " $fragmentType": "artifactGraphqlSkillFields";
};
export type artifactGraphqlSkillFields$key = {
  readonly " $data"?: artifactGraphqlSkillFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"artifactGraphqlSkillFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "description",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "autoLoad",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "version",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "artifactGraphqlSkillFields",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "slug",
      "storageKey": null
    },
    (v1/*:: as any*/),
    (v2/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "status",
      "storageKey": null
    },
    (v3/*:: as any*/),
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
        (v0/*:: as any*/),
        (v4/*:: as any*/)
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
        (v1/*:: as any*/),
        (v2/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "contentMarkdown",
          "storageKey": null
        },
        (v3/*:: as any*/),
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
        (v0/*:: as any*/),
        (v4/*:: as any*/),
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
  "type": "Skill",
  "abstractKey": null
};
})();

(node as any).hash = "9662e517ec13ee2e3c72698aea0576eb";

export default node;
