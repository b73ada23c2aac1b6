/**
 * @generated SignedSource<<9608b78f12e63a598d5c695a9a0424ee>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsRevokeDomainMutation$variables = {
  claimId: string;
};
export type membersOperationsRevokeDomainMutation$data = {
  readonly revokeAccountDomainClaim: boolean | null | undefined;
};
export type membersOperationsRevokeDomainMutation = {
  response: membersOperationsRevokeDomainMutation$data;
  variables: membersOperationsRevokeDomainMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "claimId"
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
      }
    ],
    "kind": "ScalarField",
    "name": "revokeAccountDomainClaim",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "membersOperationsRevokeDomainMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsRevokeDomainMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "11cb59f94d35af2796658bc0dd0c949f",
    "id": null,
    "metadata": {},
    "name": "membersOperationsRevokeDomainMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsRevokeDomainMutation(\n  $claimId: ID!\n) {\n  revokeAccountDomainClaim(claimId: $claimId)\n}\n"
  }
};
})();

(node as any).hash = "7773a211e8584b958ab297172a41c44c";

export default node;
