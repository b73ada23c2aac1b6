/**
 * @generated SignedSource<<9ff7c338835a5cb3a4ac0c5939960f1f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateWorkstreamInput = {
  goal?: string | null | undefined;
  name: string;
  tarvelId: string;
};
export type tarvelTypeHomeOperationsCreateWorkstreamMutation$variables = {
  input: CreateWorkstreamInput;
};
export type tarvelTypeHomeOperationsCreateWorkstreamMutation$data = {
  readonly createWorkstream: {
    readonly id: string;
    readonly name: string | null | undefined;
  } | null | undefined;
};
export type tarvelTypeHomeOperationsCreateWorkstreamMutation = {
  response: tarvelTypeHomeOperationsCreateWorkstreamMutation$data;
  variables: tarvelTypeHomeOperationsCreateWorkstreamMutation$variables;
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
    "concreteType": "Workstream",
    "kind": "LinkedField",
    "name": "createWorkstream",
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
    "name": "tarvelTypeHomeOperationsCreateWorkstreamMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelTypeHomeOperationsCreateWorkstreamMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "cc0632dbab107ae6d1249ecf4a2f3fa7",
    "id": null,
    "metadata": {},
    "name": "tarvelTypeHomeOperationsCreateWorkstreamMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelTypeHomeOperationsCreateWorkstreamMutation(\n  $input: CreateWorkstreamInput!\n) {\n  createWorkstream(input: $input) {\n    id\n    name\n  }\n}\n"
  }
};
})();

(node as any).hash = "db70c2b19ccb5424caecb64623ca198f";

export default node;
