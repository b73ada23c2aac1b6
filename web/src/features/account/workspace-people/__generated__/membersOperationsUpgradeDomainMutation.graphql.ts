/**
 * @generated SignedSource<<27e250acd6e229a4361422b0e0b9b1f2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsUpgradeDomainMutation$variables = {
  claimId: string;
  connectionId: string;
};
export type membersOperationsUpgradeDomainMutation$data = {
  readonly upgradeAccountDomainClaim: {
    readonly id: string;
    readonly proofLevel: string | null | undefined;
  } | null | undefined;
};
export type membersOperationsUpgradeDomainMutation = {
  response: membersOperationsUpgradeDomainMutation$data;
  variables: membersOperationsUpgradeDomainMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "claimId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "connectionId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "claimId",
        "variableName": "claimId"
      },
      {
        "kind": "Variable",
        "name": "connectionId",
        "variableName": "connectionId"
      }
    ],
    "concreteType": "DomainClaim",
    "kind": "LinkedField",
    "name": "upgradeAccountDomainClaim",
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
        "name": "proofLevel",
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
    "name": "membersOperationsUpgradeDomainMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsUpgradeDomainMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "e1dfcde6933f94c79707e68277ad7316",
    "id": null,
    "metadata": {},
    "name": "membersOperationsUpgradeDomainMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsUpgradeDomainMutation(\n  $claimId: ID!\n  $connectionId: ID!\n) {\n  upgradeAccountDomainClaim(claimId: $claimId, connectionId: $connectionId) {\n    id\n    proofLevel\n  }\n}\n"
  }
};
})();

(node as any).hash = "635127ca17a0e4e2756123749883631a";

export default node;
