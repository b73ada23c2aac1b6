/**
 * @generated SignedSource<<8caaa75598bab57a9573c86781597e8e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelShareSurfaceOperationsRevokeGrantMutation$variables = {
  grantId: string;
  tarvelId: string;
};
export type tarvelShareSurfaceOperationsRevokeGrantMutation$data = {
  readonly revokeTarvelShareGrant: {
    readonly id: string;
    readonly revokedAt: string | null | undefined;
  } | null | undefined;
};
export type tarvelShareSurfaceOperationsRevokeGrantMutation = {
  response: tarvelShareSurfaceOperationsRevokeGrantMutation$data;
  variables: tarvelShareSurfaceOperationsRevokeGrantMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "grantId"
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
        "name": "grantId",
        "variableName": "grantId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelShareGrant",
    "kind": "LinkedField",
    "name": "revokeTarvelShareGrant",
    "plural": false,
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
        "name": "revokedAt",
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
    "name": "tarvelShareSurfaceOperationsRevokeGrantMutation",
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
    "name": "tarvelShareSurfaceOperationsRevokeGrantMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "fc3c50ef22236c490869fc2edda233df",
    "id": null,
    "metadata": {},
    "name": "tarvelShareSurfaceOperationsRevokeGrantMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelShareSurfaceOperationsRevokeGrantMutation(\n  $tarvelId: ID!\n  $grantId: ID!\n) {\n  revokeTarvelShareGrant(tarvelId: $tarvelId, grantId: $grantId) {\n    id\n    revokedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "0248769e3274eb4bbf105e1dc48dc819";

export default node;
