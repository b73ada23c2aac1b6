/**
 * @generated SignedSource<<c9cc77a27c579a78c724265cfbf5e907>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceNavigatorSidebarMoveTarvelItemsMutation$variables = {
  tarvelId: string;
  threadIds: ReadonlyArray<string>;
};
export type workspaceNavigatorSidebarMoveTarvelItemsMutation$data = {
  readonly moveTarvelItems: {
    readonly error: string | null | undefined;
    readonly movedCount: number;
    readonly success: boolean;
  };
};
export type workspaceNavigatorSidebarMoveTarvelItemsMutation = {
  response: workspaceNavigatorSidebarMoveTarvelItemsMutation$data;
  variables: workspaceNavigatorSidebarMoveTarvelItemsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "threadIds"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      },
      {
        "kind": "Variable",
        "name": "threadIds",
        "variableName": "threadIds"
      }
    ],
    "concreteType": "TarvelItemMoveResult",
    "kind": "LinkedField",
    "name": "moveTarvelItems",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "success",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "error",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "movedCount",
        "storageKey": null
      }
    ],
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
    "name": "workspaceNavigatorSidebarMoveTarvelItemsMutation",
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
    "name": "workspaceNavigatorSidebarMoveTarvelItemsMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "adc630dea739ce332ddfb57f49789b25",
    "id": null,
    "metadata": {},
    "name": "workspaceNavigatorSidebarMoveTarvelItemsMutation",
    "operationKind": "mutation",
    "text": "mutation workspaceNavigatorSidebarMoveTarvelItemsMutation(\n  $threadIds: [ID!]!\n  $tarvelId: ID!\n) {\n  moveTarvelItems(threadIds: $threadIds, tarvelId: $tarvelId) {\n    success\n    error\n    movedCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "1c817245c6eb37f2ce115aadd93c3410";

export default node;
