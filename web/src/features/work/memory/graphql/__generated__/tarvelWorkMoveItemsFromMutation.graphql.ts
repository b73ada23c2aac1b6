/**
 * @generated SignedSource<<8fa0c750297b0caab0d3756c5ff7e6f9>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelBoardItemKind = "ARTIFACT" | "FILE" | "THREAD" | "%future added value";
export type TarvelWorkItemRefInput = {
  id: string;
  kind: TarvelBoardItemKind;
};
export type tarvelWorkMoveItemsFromMutation$variables = {
  fromWorkGroupId?: string | null | undefined;
  items: ReadonlyArray<TarvelWorkItemRefInput>;
  tarvelId: string;
  toWorkGroupId?: string | null | undefined;
};
export type tarvelWorkMoveItemsFromMutation$data = {
  readonly moveTarvelItemsFrom: {
    readonly movedItems: ReadonlyArray<{
      readonly id: string;
      readonly kind: TarvelBoardItemKind;
    }>;
    readonly skippedCount: number;
  };
};
export type tarvelWorkMoveItemsFromMutation = {
  response: tarvelWorkMoveItemsFromMutation$data;
  variables: tarvelWorkMoveItemsFromMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "fromWorkGroupId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "items"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "toWorkGroupId"
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "fromWorkGroupId",
        "variableName": "fromWorkGroupId"
      },
      {
        "kind": "Variable",
        "name": "items",
        "variableName": "items"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      },
      {
        "kind": "Variable",
        "name": "toWorkGroupId",
        "variableName": "toWorkGroupId"
      }
    ],
    "concreteType": "TarvelWorkMoveAnswer",
    "kind": "LinkedField",
    "name": "moveTarvelItemsFrom",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelWorkItemRef",
        "kind": "LinkedField",
        "name": "movedItems",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "kind",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "id",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "skippedCount",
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
      (v1/*:: as any*/),
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelWorkMoveItemsFromMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v0/*:: as any*/),
      (v3/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelWorkMoveItemsFromMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "bc0e3cc4923c20491a1c807b7fa9cbcb",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkMoveItemsFromMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWorkMoveItemsFromMutation(\n  $tarvelId: ID!\n  $fromWorkGroupId: ID\n  $toWorkGroupId: ID\n  $items: [TarvelWorkItemRefInput!]!\n) {\n  moveTarvelItemsFrom(tarvelId: $tarvelId, fromWorkGroupId: $fromWorkGroupId, toWorkGroupId: $toWorkGroupId, items: $items) {\n    movedItems {\n      kind\n      id\n    }\n    skippedCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "6d3a56c97e8031bbe144978d23720b20";

export default node;
