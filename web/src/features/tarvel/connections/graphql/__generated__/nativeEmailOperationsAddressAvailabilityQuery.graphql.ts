/**
 * @generated SignedSource<<8de19ba89fd6766fd9afb0ed624c0475>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type nativeEmailOperationsAddressAvailabilityQuery$variables = {
  localPart: string;
  tarvelId: string;
};
export type nativeEmailOperationsAddressAvailabilityQuery$data = {
  readonly tarvelEmailAddressAvailability: {
    readonly available: boolean;
    readonly localPart: string;
    readonly reason: string | null | undefined;
  };
};
export type nativeEmailOperationsAddressAvailabilityQuery = {
  response: nativeEmailOperationsAddressAvailabilityQuery$data;
  variables: nativeEmailOperationsAddressAvailabilityQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "localPart"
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
        "name": "localPart",
        "variableName": "localPart"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelEmailAddressAvailability",
    "kind": "LinkedField",
    "name": "tarvelEmailAddressAvailability",
    "plural": false,
    "selections": [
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
        "name": "available",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "reason",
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
    "name": "nativeEmailOperationsAddressAvailabilityQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "nativeEmailOperationsAddressAvailabilityQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "d6730a12ee4b5fa856bf8ffb39090ef5",
    "id": null,
    "metadata": {},
    "name": "nativeEmailOperationsAddressAvailabilityQuery",
    "operationKind": "query",
    "text": "query nativeEmailOperationsAddressAvailabilityQuery(\n  $tarvelId: ID!\n  $localPart: String!\n) {\n  tarvelEmailAddressAvailability(tarvelId: $tarvelId, localPart: $localPart) {\n    localPart\n    available\n    reason\n  }\n}\n"
  }
};
})();

(node as any).hash = "aff68effaa03a10b43268cd33175210a";

export default node;
