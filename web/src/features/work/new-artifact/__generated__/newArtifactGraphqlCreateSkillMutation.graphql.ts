/**
 * @generated SignedSource<<cf86ca1c83953da85c7ba02e4df6504b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateSkillDraftInput = {
  tarvelId?: string | null | undefined;
  title: string;
};
export type newArtifactGraphqlCreateSkillMutation$variables = {
  input: CreateSkillDraftInput;
};
export type newArtifactGraphqlCreateSkillMutation$data = {
  readonly createSkillDraft: {
    readonly canonicalPath: string | null | undefined;
    readonly id: string;
    readonly tarvelId: string;
    readonly tarvelName: string;
  };
};
export type newArtifactGraphqlCreateSkillMutation = {
  response: newArtifactGraphqlCreateSkillMutation$data;
  variables: newArtifactGraphqlCreateSkillMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "NewSkillDraft",
    "kind": "LinkedField",
    "name": "createSkillDraft",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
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
        "name": "tarvelName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "canonicalPath",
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
    "name": "newArtifactGraphqlCreateSkillMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "newArtifactGraphqlCreateSkillMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "49ca80ce2874381a0d126564fe0da299",
    "id": null,
    "metadata": {},
    "name": "newArtifactGraphqlCreateSkillMutation",
    "operationKind": "mutation",
    "text": "mutation newArtifactGraphqlCreateSkillMutation(\n  $input: CreateSkillDraftInput!\n) {\n  createSkillDraft(input: $input) {\n    id\n    tarvelId\n    tarvelName\n    canonicalPath\n  }\n}\n"
  }
};
})();

(node as any).hash = "ab73841558d2285ed17d0ca7f203ecb2";

export default node;
