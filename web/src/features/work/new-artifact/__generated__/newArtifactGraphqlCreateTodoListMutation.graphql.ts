/**
 * @generated SignedSource<<5297272f20494b48aaebe35ccd064d60>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateTodoListInput = {
  requestId?: string | null | undefined;
  tarvelId?: string | null | undefined;
  title: string;
};
export type newArtifactGraphqlCreateTodoListMutation$variables = {
  input: CreateTodoListInput;
};
export type newArtifactGraphqlCreateTodoListMutation$data = {
  readonly createTodoList: {
    readonly id: string;
    readonly tarvelId: string;
    readonly tarvelName: string;
  };
};
export type newArtifactGraphqlCreateTodoListMutation = {
  response: newArtifactGraphqlCreateTodoListMutation$data;
  variables: newArtifactGraphqlCreateTodoListMutation$variables;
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
    "concreteType": "NewArtifact",
    "kind": "LinkedField",
    "name": "createTodoList",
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
    "name": "newArtifactGraphqlCreateTodoListMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "newArtifactGraphqlCreateTodoListMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "435c0009430ebae847762a5844c78b0f",
    "id": null,
    "metadata": {},
    "name": "newArtifactGraphqlCreateTodoListMutation",
    "operationKind": "mutation",
    "text": "mutation newArtifactGraphqlCreateTodoListMutation(\n  $input: CreateTodoListInput!\n) {\n  createTodoList(input: $input) {\n    id\n    tarvelId\n    tarvelName\n  }\n}\n"
  }
};
})();

(node as any).hash = "5e71f0e934efc7fd0ce1a25fa3e188c5";

export default node;
