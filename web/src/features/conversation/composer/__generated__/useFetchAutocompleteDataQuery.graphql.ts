/**
 * @generated SignedSource<<1c776525199aeb6bf51676a29154aad7>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useFetchAutocompleteDataQuery$variables = {
  accountId: string;
};
export type useFetchAutocompleteDataQuery$data = {
  readonly fetchAutocompleteData: {
    readonly actorGroups: ReadonlyArray<{
      readonly description: string | null | undefined;
      readonly id: string;
      readonly kind: string | null | undefined;
      readonly title: string;
    }>;
    readonly artifacts: ReadonlyArray<{
      readonly description: string | null | undefined;
      readonly id: string;
      readonly kind: string | null | undefined;
      readonly title: string;
    }>;
    readonly calendarEvents: ReadonlyArray<{
      readonly description: string | null | undefined;
      readonly id: string;
      readonly kind: string | null | undefined;
      readonly title: string;
    }>;
    readonly canonicalActors: ReadonlyArray<{
      readonly displayName: string | null | undefined;
      readonly handle: string | null | undefined;
      readonly id: string;
      readonly primaryEmail: string | null | undefined;
      readonly providerTypes: ReadonlyArray<string>;
    }>;
    readonly datatables: ReadonlyArray<{
      readonly description: string | null | undefined;
      readonly id: string;
      readonly kind: string | null | undefined;
      readonly title: string;
    }>;
    readonly documents: ReadonlyArray<{
      readonly description: string | null | undefined;
      readonly id: string;
      readonly kind: string | null | undefined;
      readonly title: string;
    }>;
    readonly participants: ReadonlyArray<{
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly email: string | null | undefined;
      readonly id: string;
      readonly kind: string;
      readonly name: string | null | undefined;
    }>;
    readonly reactionTypes: ReadonlyArray<{
      readonly aliases: ReadonlyArray<string> | null | undefined;
      readonly id: string;
      readonly imageUrl: string | null | undefined;
      readonly name: string;
    }>;
    readonly tarvels: ReadonlyArray<{
      readonly description: string | null | undefined;
      readonly id: string;
      readonly kind: string | null | undefined;
      readonly title: string;
    }>;
    readonly users: ReadonlyArray<{
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly email: string | null | undefined;
      readonly firstName: string | null | undefined;
      readonly id: string;
    }>;
  };
};
export type useFetchAutocompleteDataQuery = {
  response: useFetchAutocompleteDataQuery$data;
  variables: useFetchAutocompleteDataQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "accountId"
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
  "name": "name",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "displayName",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "email",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "avatarUrl",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v7 = [
  (v1/*:: as any*/),
  (v6/*:: as any*/),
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
    "name": "description",
    "storageKey": null
  }
],
v8 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "accountId",
        "variableName": "accountId"
      }
    ],
    "concreteType": "AutocompleteData",
    "kind": "LinkedField",
    "name": "fetchAutocompleteData",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "CustomReactionType",
        "kind": "LinkedField",
        "name": "reactionTypes",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "aliases",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "imageUrl",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AutocompleteUser",
        "kind": "LinkedField",
        "name": "users",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "firstName",
            "storageKey": null
          },
          (v3/*:: as any*/),
          (v4/*:: as any*/),
          (v5/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AutocompleteParticipant",
        "kind": "LinkedField",
        "name": "participants",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          (v6/*:: as any*/),
          (v2/*:: as any*/),
          (v3/*:: as any*/),
          (v4/*:: as any*/),
          (v5/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AutocompleteArtifact",
        "kind": "LinkedField",
        "name": "documents",
        "plural": true,
        "selections": (v7/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AutocompleteArtifact",
        "kind": "LinkedField",
        "name": "datatables",
        "plural": true,
        "selections": (v7/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AutocompleteArtifact",
        "kind": "LinkedField",
        "name": "calendarEvents",
        "plural": true,
        "selections": (v7/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AutocompleteArtifact",
        "kind": "LinkedField",
        "name": "tarvels",
        "plural": true,
        "selections": (v7/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AutocompleteArtifact",
        "kind": "LinkedField",
        "name": "artifacts",
        "plural": true,
        "selections": (v7/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AutocompleteActor",
        "kind": "LinkedField",
        "name": "canonicalActors",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          (v3/*:: as any*/),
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
            "name": "primaryEmail",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "providerTypes",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AutocompleteArtifact",
        "kind": "LinkedField",
        "name": "actorGroups",
        "plural": true,
        "selections": (v7/*:: as any*/),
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
    "name": "useFetchAutocompleteDataQuery",
    "selections": (v8/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useFetchAutocompleteDataQuery",
    "selections": (v8/*:: as any*/)
  },
  "params": {
    "cacheID": "9d3fc60b9744bf4391352ae0ba6ee2c3",
    "id": null,
    "metadata": {},
    "name": "useFetchAutocompleteDataQuery",
    "operationKind": "query",
    "text": "query useFetchAutocompleteDataQuery(\n  $accountId: ID!\n) {\n  fetchAutocompleteData(accountId: $accountId) {\n    reactionTypes {\n      id\n      name\n      aliases\n      imageUrl\n    }\n    users {\n      id\n      firstName\n      displayName\n      email\n      avatarUrl\n    }\n    participants {\n      id\n      kind\n      name\n      displayName\n      email\n      avatarUrl\n    }\n    documents {\n      id\n      kind\n      title\n      description\n    }\n    datatables {\n      id\n      kind\n      title\n      description\n    }\n    calendarEvents {\n      id\n      kind\n      title\n      description\n    }\n    tarvels {\n      id\n      kind\n      title\n      description\n    }\n    artifacts {\n      id\n      kind\n      title\n      description\n    }\n    canonicalActors {\n      id\n      displayName\n      handle\n      primaryEmail\n      providerTypes\n    }\n    actorGroups {\n      id\n      kind\n      title\n      description\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "b5c872c94e6816bb77479af5d0682b47";

export default node;
