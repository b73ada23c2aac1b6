/**
 * @generated SignedSource<<00eb109b102d44f6d507fa9fc96b223d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsClaimDomainMutation$variables = {
  domain: string;
};
export type membersOperationsClaimDomainMutation$data = {
  readonly claimAccountDomain: {
    readonly id: string;
  } | null | undefined;
};
export type membersOperationsClaimDomainMutation = {
  response: membersOperationsClaimDomainMutation$data;
  variables: membersOperationsClaimDomainMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "domain"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "domain",
        "variableName": "domain"
      }
    ],
    "concreteType": "DomainClaim",
    "kind": "LinkedField",
    "name": "claimAccountDomain",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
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
    "name": "membersOperationsClaimDomainMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsClaimDomainMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "de67b1e08a06d5d512ae2ec771f14211",
    "id": null,
    "metadata": {},
    "name": "membersOperationsClaimDomainMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsClaimDomainMutation(\n  $domain: String!\n) {\n  claimAccountDomain(domain: $domain) {\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "a704fc6c10d4fc908e6cf9035ed3158d";

export default node;
