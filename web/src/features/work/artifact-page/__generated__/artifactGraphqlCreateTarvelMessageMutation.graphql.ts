/**
 * @generated SignedSource<<cdd9458ade661bc6695d463d42aab19d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateArtifactChatMessageInput = {
  artifactId: string;
  artifactType: string;
  clientMessageId: string;
  payload: unknown;
  tarvelId: string;
};
export type artifactGraphqlCreateTarvelMessageMutation$variables = {
  input: CreateArtifactChatMessageInput;
};
export type artifactGraphqlCreateTarvelMessageMutation$data = {
  readonly createArtifactChatMessage: {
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
};
export type artifactGraphqlCreateTarvelMessageMutation = {
  response: artifactGraphqlCreateTarvelMessageMutation$data;
  variables: artifactGraphqlCreateTarvelMessageMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "TarvelMessage",
    "kind": "LinkedField",
    "name": "createArtifactChatMessage",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "clientMessageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "type",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "payload",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
        "storageKey": null
      },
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
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "displayName",
            "storageKey": null
          },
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
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "deletedAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "editedAt",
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
    "name": "artifactGraphqlCreateTarvelMessageMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlCreateTarvelMessageMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "59d5840ba9e96f5ad16453c26d7a1aee",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlCreateTarvelMessageMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlCreateTarvelMessageMutation(\n  $input: CreateArtifactChatMessageInput!\n) {\n  createArtifactChatMessage(input: $input) {\n    id\n    clientMessageId\n    type\n    payload\n    createdAt\n    actorUserId\n    actor {\n      id\n      displayName\n      avatarUrl\n    }\n    parentMessageId\n    deletedAt\n    editedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "d46da0be5dcb4ee181704fa1a0716687";

export default node;
