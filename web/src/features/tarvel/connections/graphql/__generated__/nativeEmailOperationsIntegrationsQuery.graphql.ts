/**
 * @generated SignedSource<<4cd8bcc162554e61ac379386be538590>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type nativeEmailOperationsIntegrationsQuery$variables = {
  tarvelId: string;
};
export type nativeEmailOperationsIntegrationsQuery$data = {
  readonly tarvelEmailIntegrations: {
    readonly addresses: ReadonlyArray<{
      readonly address: string;
      readonly createdAt: string;
      readonly displayName: string | null | undefined;
      readonly id: string;
      readonly localPart: string;
      readonly status: string;
      readonly tarvelId: string;
    }>;
    readonly mailDomain: string;
    readonly tarvelId: string;
    readonly viewerCanCreate: boolean;
  };
};
export type nativeEmailOperationsIntegrationsQuery = {
  response: nativeEmailOperationsIntegrationsQuery$data;
  variables: nativeEmailOperationsIntegrationsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelId",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelEmailIntegrations",
    "kind": "LinkedField",
    "name": "tarvelEmailIntegrations",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "mailDomain",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanCreate",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelEmailAddress",
        "kind": "LinkedField",
        "name": "addresses",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "id",
            "storageKey": null
          },
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "localPart",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "address",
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
            "name": "status",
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
    "name": "nativeEmailOperationsIntegrationsQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "nativeEmailOperationsIntegrationsQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "c81e50baf4867efe12f9b90ec07bc9bb",
    "id": null,
    "metadata": {},
    "name": "nativeEmailOperationsIntegrationsQuery",
    "operationKind": "query",
    "text": "query nativeEmailOperationsIntegrationsQuery(\n  $tarvelId: ID!\n) {\n  tarvelEmailIntegrations(tarvelId: $tarvelId) {\n    tarvelId\n    mailDomain\n    viewerCanCreate\n    addresses {\n      id\n      tarvelId\n      localPart\n      address\n      displayName\n      status\n      createdAt\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "639f73aa064b8514ddeda6a94c6e4396";

export default node;
