/**
 * @generated SignedSource<<a476142850bab9e17357ba4074795e17>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelRepositoryLinkOfferMutation$variables = {
  declined: boolean;
  tarvelId: string;
};
export type useTarvelRepositoryLinkOfferMutation$data = {
  readonly setTarvelRepositoryLinkOffer: {
    readonly declined: boolean;
    readonly tarvelId: string;
  };
};
export type useTarvelRepositoryLinkOfferMutation = {
  response: useTarvelRepositoryLinkOfferMutation$data;
  variables: useTarvelRepositoryLinkOfferMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "declined"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "declined",
        "variableName": "declined"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelRepositoryLinkOffer",
    "kind": "LinkedField",
    "name": "setTarvelRepositoryLinkOffer",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useTarvelRepositoryLinkOfferMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useTarvelRepositoryLinkOfferMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "802e774f7b0770718cc4de0e9119e1b3",
    "id": null,
    "metadata": {},
    "name": "useTarvelRepositoryLinkOfferMutation",
    "operationKind": "mutation",
    "text": "mutation useTarvelRepositoryLinkOfferMutation(\n  $tarvelId: ID!\n  $declined: Boolean!\n) {\n  setTarvelRepositoryLinkOffer(tarvelId: $tarvelId, declined: $declined) {\n    tarvelId\n    declined\n  }\n}\n"
  }
};
})();

(node as any).hash = "1d6db16de092ab814e3a26d23ed0fe64";

export default node;
