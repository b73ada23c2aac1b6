/**
 * @generated SignedSource<<cc8fd294abfa7be10dfb4b59f0d3e8bb>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelSetupWizardRunStepInput = {
  input: unknown;
  step: string;
  tarvelId: string;
};
export type tarvelSetupWizardRunStepMutation$variables = {
  input: TarvelSetupWizardRunStepInput;
};
export type tarvelSetupWizardRunStepMutation$data = {
  readonly runTarvelSetupWizardStep: {
    readonly result: unknown | null | undefined;
  } | null | undefined;
};
export type tarvelSetupWizardRunStepMutation = {
  response: tarvelSetupWizardRunStepMutation$data;
  variables: tarvelSetupWizardRunStepMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "TarvelSetupWizardStepAnswer",
    "kind": "LinkedField",
    "name": "runTarvelSetupWizardStep",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "result",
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
    "name": "tarvelSetupWizardRunStepMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSetupWizardRunStepMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "20a18085d32df73b1d348a5ad347156e",
    "id": null,
    "metadata": {},
    "name": "tarvelSetupWizardRunStepMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSetupWizardRunStepMutation(\n  $input: TarvelSetupWizardRunStepInput!\n) {\n  runTarvelSetupWizardStep(input: $input) {\n    result\n  }\n}\n"
  }
};
})();

(node as any).hash = "f54e58a0793c7a2162c2eee912d7a40b";

export default node;
