/**
 * @generated SignedSource<<0a68677f165b46c9acb540efb9ef3a87>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateWorkstreamInput = {
  goal?: string | null | undefined;
  name?: string | null | undefined;
};
export type workstreamIndexUpdateWorkstreamMutation$variables = {
  id: string;
  input: UpdateWorkstreamInput;
};
export type workstreamIndexUpdateWorkstreamMutation$data = {
  readonly updateWorkstream: {
    readonly goal: string | null | undefined;
    readonly id: string;
    readonly name: string | null | undefined;
  } | null | undefined;
};
export type workstreamIndexUpdateWorkstreamMutation = {
  response: workstreamIndexUpdateWorkstreamMutation$data;
  variables: workstreamIndexUpdateWorkstreamMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  },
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
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "Workstream",
    "kind": "LinkedField",
    "name": "updateWorkstream",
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
        "name": "name",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "goal",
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
    "name": "workstreamIndexUpdateWorkstreamMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexUpdateWorkstreamMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "b6f4e70002f525b8469e1bbeae1d2056",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexUpdateWorkstreamMutation",
    "operationKind": "mutation",
    "text": "mutation workstreamIndexUpdateWorkstreamMutation(\n  $id: ID!\n  $input: UpdateWorkstreamInput!\n) {\n  updateWorkstream(id: $id, input: $input) {\n    id\n    name\n    goal\n  }\n}\n"
  }
};
})();

(node as any).hash = "edc352a11a7b4aaea2e41262e7487f96";

export default node;
