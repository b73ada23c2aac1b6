/**
 * @generated SignedSource<<8c6ed89e6407c9af5271ace0202f149d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type teamSetupAvailabilityDesktopQuery$variables = {
  workspace: string;
};
export type teamSetupAvailabilityDesktopQuery$data = {
  readonly teamSetupAvailability: {
    readonly available: boolean;
    readonly reason: string | null | undefined;
    readonly workspace: string;
  };
};
export type teamSetupAvailabilityDesktopQuery = {
  response: teamSetupAvailabilityDesktopQuery$data;
  variables: teamSetupAvailabilityDesktopQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "workspace"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "workspace",
        "variableName": "workspace"
      }
    ],
    "concreteType": "TeamSetupAvailability",
    "kind": "LinkedField",
    "name": "teamSetupAvailability",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "workspace",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "teamSetupAvailabilityDesktopQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "teamSetupAvailabilityDesktopQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "63df6e69281da910a8690a493e7b00cd",
    "id": null,
    "metadata": {},
    "name": "teamSetupAvailabilityDesktopQuery",
    "operationKind": "query",
    "text": "query teamSetupAvailabilityDesktopQuery(\n  $workspace: String!\n) {\n  teamSetupAvailability(workspace: $workspace) {\n    workspace\n    available\n    reason\n  }\n}\n"
  }
};
})();

(node as any).hash = "81ee0ab8b434d808619dce3bbf16a42d";

export default node;
