/**
 * @generated SignedSource<<caf974eca50432a07e673fbd498093b6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type accountSecuritySettingsAdapterRevisionQuery$variables = {
  adapterIds: ReadonlyArray<string>;
};
export type accountSecuritySettingsAdapterRevisionQuery$data = {
  readonly adapterDraftRevisions: ReadonlyArray<{
    readonly adapterId: string;
    readonly draftRevision: number;
    readonly secretSlots: ReadonlyArray<{
      readonly destinations: ReadonlyArray<{
        readonly methods: ReadonlyArray<string>;
        readonly operationNames: ReadonlyArray<string>;
        readonly origin: string | null | undefined;
        readonly originSecretSlot: string | null | undefined;
        readonly pathPrefixes: ReadonlyArray<string>;
        readonly target: string;
      }>;
      readonly slotName: string;
    }>;
  }>;
};
export type accountSecuritySettingsAdapterRevisionQuery = {
  response: accountSecuritySettingsAdapterRevisionQuery$data;
  variables: accountSecuritySettingsAdapterRevisionQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "adapterIds"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "adapterIds",
        "variableName": "adapterIds"
      }
    ],
    "concreteType": "AdapterDraftRevision",
    "kind": "LinkedField",
    "name": "adapterDraftRevisions",
    "plural": true,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "adapterId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "draftRevision",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AdapterSecretSlotDestinations",
        "kind": "LinkedField",
        "name": "secretSlots",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "slotName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "SecretDestination",
            "kind": "LinkedField",
            "name": "destinations",
            "plural": true,
            "selections": [
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "target",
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
                "name": "originSecretSlot",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "methods",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "pathPrefixes",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "operationNames",
                "storageKey": null
              }
            ],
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
    "name": "accountSecuritySettingsAdapterRevisionQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "accountSecuritySettingsAdapterRevisionQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5256f69d981cce0878ae56b48eeae731",
    "id": null,
    "metadata": {},
    "name": "accountSecuritySettingsAdapterRevisionQuery",
    "operationKind": "query",
    "text": "query accountSecuritySettingsAdapterRevisionQuery(\n  $adapterIds: [ID!]!\n) {\n  adapterDraftRevisions(adapterIds: $adapterIds) {\n    adapterId\n    draftRevision\n    secretSlots {\n      slotName\n      destinations {\n        target\n        origin\n        originSecretSlot\n        methods\n        pathPrefixes\n        operationNames\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "574004d1aa08e0bde047d8f190730a79";

export default node;
