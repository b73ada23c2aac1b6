/**
 * @generated SignedSource<<18aef0aefce06da0d25f9b0398a46ec0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWorkEnsureInboxListMutation$variables = {
  tarvelId: string;
};
export type tarvelWorkEnsureInboxListMutation$data = {
  readonly ensureTarvelInboxTodoList: {
    readonly tarvelId: string;
    readonly todoListId: string;
  };
};
export type tarvelWorkEnsureInboxListMutation = {
  response: tarvelWorkEnsureInboxListMutation$data;
  variables: tarvelWorkEnsureInboxListMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelInboxTodoList",
    "kind": "LinkedField",
    "name": "ensureTarvelInboxTodoList",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "todoListId",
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
    "name": "tarvelWorkEnsureInboxListMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWorkEnsureInboxListMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "7be24850b10536b355954139713da12c",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkEnsureInboxListMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWorkEnsureInboxListMutation(\n  $tarvelId: ID!\n) {\n  ensureTarvelInboxTodoList(tarvelId: $tarvelId) {\n    tarvelId\n    todoListId\n  }\n}\n"
  }
};
})();

(node as any).hash = "27a36ee4f9486a5e7f191d3809179fff";

export default node;
