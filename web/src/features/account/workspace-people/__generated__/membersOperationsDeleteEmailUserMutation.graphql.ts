/**
 * @generated SignedSource<<3ac2defa5a4ae04e6140b5fea909d973>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsDeleteEmailUserMutation$variables = {
  id: string;
};
export type membersOperationsDeleteEmailUserMutation$data = {
  readonly deleteEmailUser: boolean | null | undefined;
};
export type membersOperationsDeleteEmailUserMutation = {
  response: membersOperationsDeleteEmailUserMutation$data;
  variables: membersOperationsDeleteEmailUserMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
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
      }
    ],
    "kind": "ScalarField",
    "name": "deleteEmailUser",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "membersOperationsDeleteEmailUserMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "membersOperationsDeleteEmailUserMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d9ac687f1379ff4f750a133fa40ffef4",
    "id": null,
    "metadata": {},
    "name": "membersOperationsDeleteEmailUserMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsDeleteEmailUserMutation(\n  $id: ID!\n) {\n  deleteEmailUser(id: $id)\n}\n"
  }
};
})();

(node as any).hash = "ff220170cd253b44e39ee9c80499f548";

export default node;
