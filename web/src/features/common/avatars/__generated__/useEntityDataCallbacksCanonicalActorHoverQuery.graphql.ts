/**
 * @generated SignedSource<<04fccfd44e940a920d46bd3ec63df479>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksCanonicalActorHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksCanonicalActorHoverQuery$data = {
  readonly canonicalActor: {
    readonly displayName: string | null | undefined;
    readonly handle: string | null | undefined;
    readonly homeWorkspaceName: string | null | undefined;
    readonly id: string;
    readonly identities: ReadonlyArray<{
      readonly externalId: string | null | undefined;
      readonly providerType: string | null | undefined;
    }> | null | undefined;
    readonly isLinked: boolean | null | undefined;
    readonly primaryEmail: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksCanonicalActorHoverQuery = {
  response: useEntityDataCallbacksCanonicalActorHoverQuery$data;
  variables: useEntityDataCallbacksCanonicalActorHoverQuery$variables;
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
    "concreteType": "CanonicalActor",
    "kind": "LinkedField",
    "name": "canonicalActor",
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
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isLinked",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "primaryEmail",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "handle",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "homeWorkspaceName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "CanonicalActorIdentity",
        "kind": "LinkedField",
        "name": "identities",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "providerType",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "externalId",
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
    "name": "useEntityDataCallbacksCanonicalActorHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksCanonicalActorHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "0aaece6fea2730d1dc6043707b177607",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksCanonicalActorHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksCanonicalActorHoverQuery(\n  $id: ID!\n) {\n  canonicalActor(id: $id) {\n    id\n    displayName\n    isLinked\n    primaryEmail\n    handle\n    homeWorkspaceName\n    identities {\n      providerType\n      externalId\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "09b4db773a4effff90318cf83cf5940a";

export default node;
