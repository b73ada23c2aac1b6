/**
 * @generated SignedSource<<02f7f9a1879b280ec6cb9f929755b0c0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlDeleteSkillMutation$variables = {
  id: string;
};
export type artifactGraphqlDeleteSkillMutation$data = {
  readonly deleteTarvelSkill: {
    readonly id: string;
    readonly kind: string;
  } | null | undefined;
};
export type artifactGraphqlDeleteSkillMutation = {
  response: artifactGraphqlDeleteSkillMutation$data;
  variables: artifactGraphqlDeleteSkillMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "DeletedTarvelItem",
    "kind": "LinkedField",
    "name": "deleteTarvelSkill",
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
        "name": "kind",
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
    "name": "artifactGraphqlDeleteSkillMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlDeleteSkillMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b0155202ff386212691d209205db7060",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlDeleteSkillMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlDeleteSkillMutation(\n  $id: ID!\n) {\n  deleteTarvelSkill(id: $id) {\n    id\n    kind\n  }\n}\n"
  }
};
})();

(node as any).hash = "9a09663b46c8f968b007a46916e60df1";

export default node;
