/**
 * @generated SignedSource<<afcaf30ce51a921d60c74a3eaca93ad5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type discordIntegrationTarvelChannelsQuery$variables = {
  serverId: string;
  tarvelId: string;
};
export type discordIntegrationTarvelChannelsQuery$data = {
  readonly discordTarvelChannels: ReadonlyArray<{
    readonly followed: boolean;
    readonly id: string;
    readonly name: string;
  }>;
};
export type discordIntegrationTarvelChannelsQuery = {
  response: discordIntegrationTarvelChannelsQuery$data;
  variables: discordIntegrationTarvelChannelsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "serverId"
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
        "name": "serverId",
        "variableName": "serverId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "DiscordChannel",
    "kind": "LinkedField",
    "name": "discordTarvelChannels",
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
        "name": "followed",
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
    "name": "discordIntegrationTarvelChannelsQuery",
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
    "name": "discordIntegrationTarvelChannelsQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "131a0c66823c976f1e15dfd0c2c9ab3d",
    "id": null,
    "metadata": {},
    "name": "discordIntegrationTarvelChannelsQuery",
    "operationKind": "query",
    "text": "query discordIntegrationTarvelChannelsQuery(\n  $tarvelId: ID!\n  $serverId: ID!\n) {\n  discordTarvelChannels(tarvelId: $tarvelId, serverId: $serverId) {\n    id\n    name\n    followed\n  }\n}\n"
  }
};
})();

(node as any).hash = "40afba1c6c66571fbd787a61906d7176";

export default node;
