/**
 * @generated SignedSource<<bfde82c0f019524ba6be1d3bcf52e531>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelRepositoryLinkOfferQuery$variables = {
  tarvelId: string;
};
export type useTarvelRepositoryLinkOfferQuery$data = {
  readonly tarvelRepositoryLinkOffer: {
    readonly declined: boolean;
    readonly tarvelId: string;
  };
};
export type useTarvelRepositoryLinkOfferQuery = {
  response: useTarvelRepositoryLinkOfferQuery$data;
  variables: useTarvelRepositoryLinkOfferQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelRepositoryLinkOffer",
    "kind": "LinkedField",
    "name": "tarvelRepositoryLinkOffer",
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
        "kind": "ScalarField",
        "name": "declined",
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
    "name": "useTarvelRepositoryLinkOfferQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useTarvelRepositoryLinkOfferQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ae83b507b3e0ba7293239f2506738536",
    "id": null,
    "metadata": {},
    "name": "useTarvelRepositoryLinkOfferQuery",
    "operationKind": "query",
    "text": "query useTarvelRepositoryLinkOfferQuery(\n  $tarvelId: ID!\n) {\n  tarvelRepositoryLinkOffer(tarvelId: $tarvelId) {\n    tarvelId\n    declined\n  }\n}\n"
  }
};
})();

(node as any).hash = "740b9641c162a14e95c0a6f41f79dc33";

export default node;
