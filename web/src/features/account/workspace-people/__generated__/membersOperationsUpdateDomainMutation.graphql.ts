/**
 * @generated SignedSource<<346396a5f67a9b7b3652fbfbe2905d5f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsUpdateDomainMutation$variables = {
  autoJoin: boolean;
  claimId: string;
  discoverable: boolean;
};
export type membersOperationsUpdateDomainMutation$data = {
  readonly updateAccountDomainClaim: {
    readonly autoJoin: boolean;
    readonly discoverable: boolean;
    readonly id: string;
  } | null | undefined;
};
export type membersOperationsUpdateDomainMutation = {
  response: membersOperationsUpdateDomainMutation$data;
  variables: membersOperationsUpdateDomainMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "autoJoin"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "claimId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "discoverable"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "autoJoin",
        "variableName": "autoJoin"
      },
      {
        "kind": "Variable",
        "name": "claimId",
        "variableName": "claimId"
      },
      {
        "kind": "Variable",
        "name": "discoverable",
        "variableName": "discoverable"
      }
    ],
    "concreteType": "DomainClaim",
    "kind": "LinkedField",
    "name": "updateAccountDomainClaim",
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
        "name": "discoverable",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "autoJoin",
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
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "membersOperationsUpdateDomainMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "membersOperationsUpdateDomainMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "8ab099848889a1f8ddfddec75147d4c4",
    "id": null,
    "metadata": {},
    "name": "membersOperationsUpdateDomainMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsUpdateDomainMutation(\n  $claimId: ID!\n  $discoverable: Boolean!\n  $autoJoin: Boolean!\n) {\n  updateAccountDomainClaim(claimId: $claimId, discoverable: $discoverable, autoJoin: $autoJoin) {\n    id\n    discoverable\n    autoJoin\n  }\n}\n"
  }
};
})();

(node as any).hash = "ce63f16088a3d517bed59c780e1ecd5c";

export default node;
