/**
 * @generated SignedSource<<1478a33ac95fe22f94eea880eee507bb>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlackOperationsAvailableChannelsQuery$variables = {
  search?: string | null | undefined;
  tarvelId: string;
};
export type tarvelSlackOperationsAvailableChannelsQuery$data = {
  readonly tarvelSlackAvailableChannels: ReadonlyArray<{
    readonly id: string;
    readonly isPrivate: boolean;
    readonly name: string;
  }>;
};
export type tarvelSlackOperationsAvailableChannelsQuery = {
  response: tarvelSlackOperationsAvailableChannelsQuery$data;
  variables: tarvelSlackOperationsAvailableChannelsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "search"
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
        "name": "search",
        "variableName": "search"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "SlackAvailableChannel",
    "kind": "LinkedField",
    "name": "tarvelSlackAvailableChannels",
    "plural": true,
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
        "name": "name",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isPrivate",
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
    "name": "tarvelSlackOperationsAvailableChannelsQuery",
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
    "name": "tarvelSlackOperationsAvailableChannelsQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "f91b2379b7107d98ed2b6ede4b3356b2",
    "id": null,
    "metadata": {},
    "name": "tarvelSlackOperationsAvailableChannelsQuery",
    "operationKind": "query",
    "text": "query tarvelSlackOperationsAvailableChannelsQuery(\n  $tarvelId: ID!\n  $search: String\n) {\n  tarvelSlackAvailableChannels(tarvelId: $tarvelId, search: $search) {\n    id\n    name\n    isPrivate\n  }\n}\n"
  }
};
})();

(node as any).hash = "879113606efda78cba9a72774502efd6";

export default node;
