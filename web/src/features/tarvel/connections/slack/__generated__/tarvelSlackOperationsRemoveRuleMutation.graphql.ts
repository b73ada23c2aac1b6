/**
 * @generated SignedSource<<40ea8009bdb5e3e659cb99fa1aad2bf4>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlackOperationsRemoveRuleMutation$variables = {
  ruleId: string;
  tarvelId: string;
};
export type tarvelSlackOperationsRemoveRuleMutation$data = {
  readonly removeTarvelSlackChannelRule: string;
};
export type tarvelSlackOperationsRemoveRuleMutation = {
  response: tarvelSlackOperationsRemoveRuleMutation$data;
  variables: tarvelSlackOperationsRemoveRuleMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "ruleId"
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
        "name": "ruleId",
        "variableName": "ruleId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "kind": "ScalarField",
    "name": "removeTarvelSlackChannelRule",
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
    "name": "tarvelSlackOperationsRemoveRuleMutation",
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
    "name": "tarvelSlackOperationsRemoveRuleMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "2a45d889e80f3f99fb1e6bf6ebba1bfc",
    "id": null,
    "metadata": {},
    "name": "tarvelSlackOperationsRemoveRuleMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlackOperationsRemoveRuleMutation(\n  $tarvelId: ID!\n  $ruleId: ID!\n) {\n  removeTarvelSlackChannelRule(tarvelId: $tarvelId, ruleId: $ruleId)\n}\n"
  }
};
})();

(node as any).hash = "477a2114d95f440cc8e062821a9824d0";

export default node;
