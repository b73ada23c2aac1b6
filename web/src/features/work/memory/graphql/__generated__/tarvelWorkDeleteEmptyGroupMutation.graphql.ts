/**
 * @generated SignedSource<<12c630fbbf213c085abd1724401478fd>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWorkDeleteEmptyGroupMutation$variables = {
  id: string;
};
export type tarvelWorkDeleteEmptyGroupMutation$data = {
  readonly deleteEmptyTarvelWorkGroup: {
    readonly deleted: boolean;
  };
};
export type tarvelWorkDeleteEmptyGroupMutation = {
  response: tarvelWorkDeleteEmptyGroupMutation$data;
  variables: tarvelWorkDeleteEmptyGroupMutation$variables;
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
    "concreteType": "TarvelWorkDeleteEmptyAnswer",
    "kind": "LinkedField",
    "name": "deleteEmptyTarvelWorkGroup",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "deleted",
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
    "name": "tarvelWorkDeleteEmptyGroupMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWorkDeleteEmptyGroupMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "8504e50ff926f39e0f73be5ad432a180",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkDeleteEmptyGroupMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWorkDeleteEmptyGroupMutation(\n  $id: ID!\n) {\n  deleteEmptyTarvelWorkGroup(id: $id) {\n    deleted\n  }\n}\n"
  }
};
})();

(node as any).hash = "6b47b02d16229c2cf7e3753952a8f869";

export default node;
