/**
 * @generated SignedSource<<cc778f8069bdf2bf1a412d27355b8eb9>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type discordIntegrationTarvelHomeQuery$variables = {
  tarvelId: string;
};
export type discordIntegrationTarvelHomeQuery$data = {
  readonly discordTarvelHome: {
    readonly accountId: string;
    readonly configured: boolean;
    readonly servers: ReadonlyArray<{
      readonly followedChannels: ReadonlyArray<{
        readonly followed: boolean;
        readonly id: string;
        readonly name: string;
      }>;
      readonly id: string;
      readonly name: string;
    }>;
    readonly tarvelId: string;
  };
};
export type discordIntegrationTarvelHomeQuery = {
  response: discordIntegrationTarvelHomeQuery$data;
  variables: discordIntegrationTarvelHomeQuery$variables;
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
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "DiscordTarvelHome",
    "kind": "LinkedField",
    "name": "discordTarvelHome",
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
        "name": "accountId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "configured",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "DiscordServer",
        "kind": "LinkedField",
        "name": "servers",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "concreteType": "DiscordChannel",
            "kind": "LinkedField",
            "name": "followedChannels",
            "plural": true,
            "selections": [
              (v1/*:: as any*/),
              (v2/*:: as any*/),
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
    "name": "discordIntegrationTarvelHomeQuery",
    "selections": (v3/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "discordIntegrationTarvelHomeQuery",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "8772d91635e5aec3d7e045175f4ed8cd",
    "id": null,
    "metadata": {},
    "name": "discordIntegrationTarvelHomeQuery",
    "operationKind": "query",
    "text": "query discordIntegrationTarvelHomeQuery(\n  $tarvelId: ID!\n) {\n  discordTarvelHome(tarvelId: $tarvelId) {\n    tarvelId\n    accountId\n    configured\n    servers {\n      id\n      name\n      followedChannels {\n        id\n        name\n        followed\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "8f4323e112e2698df07997ccc41084ad";

export default node;
