/**
 * @generated SignedSource<<7bac8a5c84b3bc0126867560378a6801>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelShareSurfaceOperationsBeginTeamSetupMutation$variables = {
  tarvelId: string;
};
export type tarvelShareSurfaceOperationsBeginTeamSetupMutation$data = {
  readonly beginTarvelTeamSetup: {
    readonly intentId: string;
  } | null | undefined;
};
export type tarvelShareSurfaceOperationsBeginTeamSetupMutation = {
  response: tarvelShareSurfaceOperationsBeginTeamSetupMutation$data;
  variables: tarvelShareSurfaceOperationsBeginTeamSetupMutation$variables;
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
    "concreteType": "TarvelTeamSetupIntent",
    "kind": "LinkedField",
    "name": "beginTarvelTeamSetup",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "intentId",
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
    "name": "tarvelShareSurfaceOperationsBeginTeamSetupMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelShareSurfaceOperationsBeginTeamSetupMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "139a6204a503325b5c7e82f0e6bf4a18",
    "id": null,
    "metadata": {},
    "name": "tarvelShareSurfaceOperationsBeginTeamSetupMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelShareSurfaceOperationsBeginTeamSetupMutation(\n  $tarvelId: ID!\n) {\n  beginTarvelTeamSetup(tarvelId: $tarvelId) {\n    intentId\n  }\n}\n"
  }
};
})();

(node as any).hash = "129bf5d29faf3189e5404f257bf45449";

export default node;
