/**
 * @generated SignedSource<<37544dc6e1b346af4dfb502fb16faabe>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type deletedArtifactRecoveryQuery$variables = {
  artifactId: string;
  artifactType: string;
};
export type deletedArtifactRecoveryQuery$data = {
  readonly deletedArtifactRecovery: {
    readonly entry: {
      readonly id: string;
      readonly itemKind: string;
      readonly removal: string;
      readonly removedAt: string;
      readonly restorable: boolean;
      readonly restoresDiscussion: boolean;
      readonly title: string;
      readonly unavailableReason: string | null | undefined;
    } | null | undefined;
    readonly tarvelId: string;
  } | null | undefined;
};
export type deletedArtifactRecoveryQuery = {
  response: deletedArtifactRecoveryQuery$data;
  variables: deletedArtifactRecoveryQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "artifactId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "artifactType"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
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
    "concreteType": "DeletedArtifactRecovery",
    "kind": "LinkedField",
    "name": "deletedArtifactRecovery",
    "plural": false,
    "selections": [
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
        "concreteType": "TarvelRecoveryEntry",
        "kind": "LinkedField",
        "name": "entry",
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
            "name": "itemKind",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "title",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "removedAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "removal",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "restorable",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "unavailableReason",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "restoresDiscussion",
            "storageKey": null
          }
        ],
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
    "name": "deletedArtifactRecoveryQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "deletedArtifactRecoveryQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "94d68a1ba335bfd7becf0cb3d22af5e5",
    "id": null,
    "metadata": {},
    "name": "deletedArtifactRecoveryQuery",
    "operationKind": "query",
    "text": "query deletedArtifactRecoveryQuery(\n  $artifactId: ID!\n  $artifactType: String!\n) {\n  deletedArtifactRecovery(artifactId: $artifactId, artifactType: $artifactType) {\n    tarvelId\n    entry {\n      id\n      itemKind\n      title\n      removedAt\n      removal\n      restorable\n      unavailableReason\n      restoresDiscussion\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "4809afe6e5f2f76f47aea955fcad62a9";

export default node;
